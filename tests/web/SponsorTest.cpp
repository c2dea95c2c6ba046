/*
 * Tests the sponsor card of the information view through the screen, and the location module on
 * its own. The sponsor tests tap and answer as a user would, then check that the label, the
 * "founder" preference and the picture file agree, also after a restart. The location tests set
 * the state of a fake service, let time pass and read what the module made of it.
 */
#include "framework/system/Native.h"
#include "support/framework/FrameworkBench.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"
#include "support/web/FakeLocation.h"
#include "ui/shell/InfoViews.h"
#include "web/sponsor/Founder.h"
#include "web/sponsor/GPSModule.h"

namespace ovra::test {
namespace {

class SponsorTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Native>(system.Devices());
        built.Add<View_ZORLIK>();
        // The view has to be in the scene already, because the section is added through its
        // Instance.
        View_ZORLIK::Instance()->AddSection("qrc:/Ovra/Web/sponsor/SponsorCard.qml", &built.Add<Founder>());
    }

    void OpenAbout() const {
        View_ZORLIK::Instance()->Enable();
        screen.Settle();
    }

    // A pick of a picture follows the name. It gets what system.chosen holds, and with nothing
    // there it counts as cancelled, so the sponsor has a name only.
    void SetSponsor(const QString& name) const {
        screen.Tap("Ustaw fundatora");
        Answer(name);
        screen.Settle();
    }

    static Founder& Sponsor() { return *Founder::Instance(); }

    FakeSystem system;
};

TEST_F(SponsorTest, NothingShowsUntilASponsorIsSetAndTheNameStaysWithoutAPicture) {
    OpenAbout();
    EXPECT_FALSE(Sponsor().IsShown());
    EXPECT_EQ(Sponsor().Label(), "Fundator aplikacji: ");
    EXPECT_FALSE(screen.Shows("Fundator aplikacji"));

    SetSponsor("Fundacja Słowa");
    EXPECT_EQ(Preferences::GetString("founder"), "Fundacja Słowa");
    EXPECT_TRUE(screen.Shows("Fundator aplikacji: Fundacja Słowa"));
    EXPECT_FALSE(QFileInfo::exists(Founder::PicturePath())) << "the pick was cancelled";

    // The rebuilt scene knows nothing of the tap, so the name can only come from the stored
    // preference.
    Restart();
    OpenAbout();
    EXPECT_TRUE(screen.Shows("Fundator aplikacji: Fundacja Słowa"));
}

TEST_F(SponsorTest, APickedPictureIsKeptAndRemovingForgetsBothAtOnce) {
    const QString photo = QDir(folder.path()).filePath("logo.png");
    // Wider than the card shows: the stored file has to keep 900 x 300, while the picture in
    // memory is scaled down to kShownSize across.
    QImage logo(900, 300, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(photo));
    system.chosen = {photo};
    OpenAbout();
    SetSponsor("Fundacja");
    // The picture may arrive some steps after the name is set, hence the wait before its file is
    // read.
    ASSERT_TRUE(StepUntil([] { return !Sponsor().Picture().isNull(); }));
    EXPECT_EQ(QImage(Founder::PicturePath(), "PNG").size(), QSize(900, 300));
    EXPECT_EQ(Sponsor().Picture().width(), Founder::kShownSize) << "what is on show is no bigger than it needs";
    screen.Screenshot("sponsor");

    Restart();
    OpenAbout();
    EXPECT_FALSE(Sponsor().Picture().isNull());
    screen.Tap("Usuń fundatora");
    // A "no" must leave the sponsor as it was; only the second round, answered with yes, removes
    // the name and the file.
    screen.Tap("Nie");
    EXPECT_TRUE(Sponsor().IsShown());
    screen.Tap("Usuń fundatora");
    screen.Tap("Tak");
    EXPECT_FALSE(Sponsor().IsShown());
    EXPECT_EQ(Sponsor().Label(), "Fundator aplikacji: ");
    EXPECT_FALSE(Preferences::HasKey("founder"));
    EXPECT_FALSE(QFileInfo::exists(Founder::PicturePath()));
    EXPECT_FALSE(screen.Shows("Fundator aplikacji"));
}

TEST_F(SponsorTest, AnEmptyNameSetsNoSponsor) {
    OpenAbout();
    // Two spaces rather than nothing, so a name that is blank once trimmed has to count as empty
    // too.
    SetSponsor("  ");
    EXPECT_FALSE(Sponsor().IsShown());
    EXPECT_FALSE(Preferences::HasKey("founder"));
}

class GPSModuleTest : public FrameworkBench {
protected:
    GPSModule& Module() { return *module; }

    void SetUp() override {
        FrameworkBench::SetUp();
        module = std::make_unique<GPSModule>(service);
    }

    // Declared before the module, so it is destroyed after it and the module never outlives the
    // service it was given.
    FakeLocation service;
    std::unique_ptr<GPSModule> module;
};

TEST_F(GPSModuleTest, TheServiceStopsOnceItHasAFixOrHasFailed) {
    for (const auto& [status, ready] :
         {std::pair{Location::Status::Running, true}, {Location::Status::Failed, false}}) {
        service.fix = {.latitude = 52.23, .longitude = 21.01};
        service.status = Location::Status::Initializing;
        Module().Enable();
        // While the service is still initializing it must be left running, however good the fix it
        // already holds; the status decides, not the coordinates.
        StepFor(Seconds{3.5});
        EXPECT_TRUE(service.running);
        EXPECT_FALSE(Module().IsEnabledAndReady());
        service.status = status;
        StepFor(Seconds{1});
        EXPECT_FALSE(service.running);
        EXPECT_EQ(Module().IsEnabledAndReady(), ready);
        // The fake holds the same fix in both cases, so the 0 after a failure shows that the
        // module did not take it over.
        EXPECT_FLOAT_EQ(Module().GetMyPosition().first, ready ? 52.23F : 0);
        // The next case needs a module that has no position yet, or the first fix could pass for
        // the second.
        module = std::make_unique<GPSModule>(service);
    }
}

TEST_F(GPSModuleTest, ANeverEndingSearchGivesUpAfterTwentySeconds) {
    Module().Enable();
    // Looks half a second before the limit and then half a second after it, so the search may end
    // neither early nor much too late.
    StepFor(Seconds{GPSModule::kMostWaits - 0.5});
    EXPECT_TRUE(service.running);
    StepFor(Seconds{1});
    EXPECT_FALSE(service.running);
    EXPECT_FALSE(Module().IsEnabledAndReady());
}

TEST_F(GPSModuleTest, WithTheServiceOffItAsksAndANoSaysThatARestartIsNeeded) {
    service.enabled = false;
    Module().Enable();
    ASSERT_EQ(notices.dialogs.size(), 1);
    notices.dialogs.takeFirst().accept();
    // takeFirst has removed the answered dialog, so a size of 1 means that a new one was opened.
    ASSERT_EQ(notices.dialogs.size(), 1) << "yes asks again while the service is off";
    notices.dialogs.takeFirst().back();
    ASSERT_EQ(notices.dialogs.size(), 1);
    EXPECT_EQ(notices.dialogs[0].title, "Informacja");
    EXPECT_EQ(notices.dialogs[0].message, "Jeżeli zdecydujesz o włączeniu modułu, zrestartuj aplikację.");
    EXPECT_EQ(service.starts, 0);
    EXPECT_FALSE(Module().IsEnabledAndReady());
}

}  // namespace
}  // namespace ovra::test
