#include "CommunityProxy.h"
#include "framework/text/TextFormat.h"
#include "service/Service.h"
#include "settings/TextTranslationModule.h"
#include "support/journeys/Journey.h"
#include "ui/shell/View_Menu.h"
#include "web/community/CommunityMethods.h"
#include "web/community/View_Resources.h"
#include "web/community/catalogue/AnswerDeadline.h"
#include "web/community/catalogue/ResourceDetail.h"
#include "web/community/catalogue/Resources_Global.h"

// The app before a web service that fails one of the community's methods at a time: it refuses, stalls, closes in the
// middle of its answer or answers nonsense, while the screens call that method. The app must keep running, tell the
// user what failed where the user asked for something, and lose nothing: neither the files of the profile nor what
// the cloud already holds.
namespace ovra::test {
namespace {

/// Longer than any request may go without an answer.
constexpr Seconds kPastTimeout = kAnswerDeadline + Seconds{1};

using Fault = CommunityProxy::Fault;
constexpr std::array kFaults{Fault::Refuses, Fault::Stalls, Fault::ClosesMidAnswer, Fault::AnswersNonsense};

class CommunityClientTest : public Journey {
public:
    CommunityClientTest() { options.service = {proxy.Url(), "key"}; }

    using Journey::Screen;
    using Journey::Tap;

    [[nodiscard]] static QString Tr(const QString& polish) { return TextTranslationModule::GetWord(polish); }

    /// What is told to the user on show, of every kind.
    [[nodiscard]] QStringList Told() {
        return Messages(InfoType::Info) + Messages(InfoType::Warning) + Messages(InfoType::Error);
    }

    /// Steps on until the request has been answered badly, and past the time that a stalled one may take.
    void LetTheFaultHappen(int faultsBefore) {
        ASSERT_TRUE(StepUntil([&] { return proxy.faults > faultsBefore; })) << "the method was not called";
        if (proxy.fault == Fault::Stalls) {
            StepFor(kPastTimeout);
        }
        StepFor(Seconds{0.5});
        Screen().Settle();
    }

    /// Answers every message and goes home.
    void Dismiss() {
        for (int i = 0; i < 5 && !Told().isEmpty(); ++i) {
            Tap("OK");
        }
        if (!View_Menu::Instance()->IsActive()) {
            Tap("Menu główne");
        }
        ASSERT_TRUE(View_Menu::Instance()->IsActive());
    }

    bool OpenCatalogue() {
        Tap("Społeczność");
        Tap("Katalog zasobów");
        return StepUntil([] { return !Resources_Global::Instance()->IsLoading(); }, Seconds{60});
    }

    bool OpenFirstTile() {
        if (!OpenCatalogue() || Resources_Global::Instance()->Categories().isEmpty() ||
            Resources_Global::Instance()->Categories()[0]->Tiles().isEmpty()) {
            return false;
        }
        Screen().Tap(Resources_Global::Instance()->Categories()[0]->Tiles()[0]->Text());
        return ResourceDetail::Instance()->IsActive();
    }

    /// Asks to take the shown resource into the cloud.
    void Take() {
        Tap("Dodaj do mojej chmury");
        Tap("Tak");
    }

    /// The files of the profile that hold the user's work. The download cache and the queue of usage events change
    /// as the screens are used.
    [[nodiscard]] QMap<QString, QByteArray> Work() const {
        QMap<QString, QByteArray> files = Snapshot(options.profile.data);
        files.removeIf(
            [](const auto& file) { return file.key().startsWith("Cache/") || file.key() == "statistics.cfg"; });
        return files;
    }

    service::Service service{{.stateFolder = folder.filePath("service"),
                              .vocabularyFolder = service::Service::ShippedVocabulary(),
                              .apiKey = "key"}};
    Chance chance;
    QObject owner;
    CommunityProxy proxy{service.Url(), chance};
};

/// What the app asked of the service, for one method answered badly in every way.
struct Scenario {
    /// A method, or a part of the address of files.
    QString faulty;
    /// Leads to the call, from the home menu. False when the screens could not get there.
    std::function<bool(CommunityClientTest&)> call;
    /// Whether a failure must be told: where the user asked for something.
    bool told = true;
    /// What must then be shown, in Polish.
    QString failure;
};

/// The files that are new, gone or changed.
QStringList Changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    QStringList changed;
    for (const auto& [name, content] : after.asKeyValueRange()) {
        if (before.value(name) != content || !before.contains(name)) {
            changed.append(name);
        }
    }
    for (const QString& name : before.keys()) {
        if (!after.contains(name)) {
            changed.append(name);
        }
    }
    return changed;
}

/// Calls the method of each scenario once for each fault, and checks what the user was told and what was kept.
void RunScenarios(CommunityClientTest& test, const QList<Scenario>& scenarios) {
    for (const Scenario& scenario : scenarios) {
        for (const Fault fault : kFaults) {
            SCOPED_TRACE(scenario.faulty.toStdString() + " " + NameOf(fault));
            const QMap<QString, QByteArray> work = test.Work();
            test.proxy.faulty = scenario.faulty;
            test.proxy.fault = fault;
            const int faultsBefore = test.proxy.faults;
            EXPECT_TRUE(scenario.call(test));
            test.LetTheFaultHappen(faultsBefore);
            test.proxy.faulty.clear();

            // Nonsense may happen to read as an answer.
            if (scenario.told && fault != Fault::AnswersNonsense) {
                EXPECT_THAT(test.Told(), testing::Contains(CommunityClientTest::Tr(scenario.failure)));
            }
            test.Dismiss();
            EXPECT_EQ(Changed(work, test.Work()), QStringList());
            if (testing::Test::HasFailure()) {
                return;
            }
        }
    }
}

TEST_F(CommunityClientTest, TheCatalogueKeepsRunningTellsWhatFailedAndLosesNothing) {
    LaunchAtHome();
    // Before any icon is in the download cache, which would answer in the service's place.
    RunScenarios(*this, {{"files/icons/", [](auto& test) { return test.OpenCatalogue(); }, false}});
    ASSERT_FALSE(HasFailure());

    // Something in the cloud already, which no failure may take away.
    ASSERT_TRUE(OpenFirstTile());
    const QString kept = ResourceDetail::Instance()->Title();
    Take();
    ASSERT_TRUE(Screen().WaitFor(Tr("OK")));
    ASSERT_THAT(Told(), testing::Contains(Tr("Dodano nowy element.")));
    Dismiss();

    const auto rate = [](CommunityClientTest& test) {
        const bool open = test.OpenFirstTile();
        test.Screen().Tap(Fill(CommunityClientTest::Tr("Oceń: {0} z {1}"), {"4", "5"}));
        return open;
    };
    const auto take = [](CommunityClientTest& test) {
        const bool open = test.OpenFirstTile();
        test.Take();
        return open;
    };
    const QList<Scenario> scenarios{
        {"GetResources", [](auto& test) { return test.OpenCatalogue(); }, true, "Brak połączenia z internetem."},
        {"GetMyGrade", [](auto& test) { return test.OpenFirstTile(); }, false},
        {"SetMyGrade", rate, true, "Nie udało się dodać oceny."},
        {"GetCloudStatus", take, true, "Nie udało się dodać zasobu."},
        {"AcceptAsMine", take, true, "Nie udało się dodać zasobu."},
    };
    for (int round = Rounds(1, 25); round > 0 && !HasFailure(); --round) {
        RunScenarios(*this, scenarios);
    }
    ASSERT_FALSE(HasFailure());

    std::optional<CommunityReply> cloud;
    CommunityMethods::GetMyResources(&owner, [&](const CommunityReply& reply) { cloud = reply; });
    ASSERT_TRUE(StepUntil([&] { return cloud.has_value(); }));
    QStringList names;
    for (const ServerResource& resource : ServerResource::ListFromJson(cloud->Data())) {
        names.append(resource.name);
    }
    EXPECT_THAT(names, testing::Contains(kept));
}

}  // namespace
}  // namespace ovra::test
