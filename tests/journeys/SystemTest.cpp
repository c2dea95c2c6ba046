/*
 * Plays an operating system that refuses permissions or has a troublesome camera, and checks how
 * the app gets the user through. The tests set the fields of the fake system, let the app run for
 * a while and then read back the requests it received and the screens that appeared.
 */
#include <QLocale>

#include "framework/system/Native.h"
#include "support/journeys/Journey.h"
#include "ui/shell/View_Menu.h"
#include "ui/system/PermissionsAN.h"

namespace ovra::test {
namespace {

using testing::Each;
using testing::ElementsAre;

class PermissionGateTest : public Journey {
protected:
    // This happens before the launch, so the gate already finds German as the stored language.
    void SetUp() override {
        system.apiLevel = 23;
        system.denied = {"INTERNET", "CAMERA"};
        Preferences preferences(options.profile.preferences);
        Preferences::SetString("Lang", "German");
    }

    [[nodiscard]] static bool IsInMainScene() { return View_Menu::Instance() != nullptr; }
};

TEST_F(PermissionGateTest, OldSystemsAndGrantedPermissionsAskNothing) {
    // Runtime permissions exist from Android API level 23, so at 22 the denied list must not
    // matter. The second launch has the right level but nothing denied, and the request list must
    // stay empty over both.
    system.apiLevel = 22;
    Launch();
    EXPECT_TRUE(IsInMainScene());

    system.apiLevel = 23;
    system.denied.clear();
    Launch();
    EXPECT_TRUE(IsInMainScene());
    EXPECT_TRUE(system.requests.isEmpty());
}

TEST_F(PermissionGateTest, FourRefusalsEndInAnExplanationAndTheSettingsGiveAFreshGate) {
    Launch();
    // Four requests have been made after 11 seconds, but the explanation is not up yet. Ten
    // seconds later it is, and no fifth request has come.
    StepFor(Seconds{11});
    EXPECT_EQ(system.requests.size(), 4);
    EXPECT_THAT(system.requests, Each(ElementsAre("CAMERA", "INTERNET")));
    EXPECT_FALSE(Screen().Shows("Berechtigungen"));
    StepFor(Seconds{10});
    EXPECT_EQ(system.requests.size(), 4);
    EXPECT_TRUE(Screen().Shows("Berechtigungen"));
    Screen().Screenshot("permissions");

    Screen().Tap("Einstellungen");
    EXPECT_THAT(system.openedSettings, ElementsAre(SettingsPage::Application));
    // Going to the settings starts the gate again, which shows as a fifth request while the user
    // is still outside the main scene.
    EXPECT_EQ(system.requests.size(), 5);
    EXPECT_FALSE(IsInMainScene());

    system.userGrants = true;
    StepFor(Seconds{4});
    EXPECT_TRUE(IsInMainScene());
}

TEST_F(PermissionGateTest, AFailingSystemStillLetsTheUserInAndARestartDoesNotAskAgain) {
    system.permissionsFail = true;
    Launch();
    Screen().Tap("Fortfahren");
    EXPECT_TRUE(IsInMainScene());
    app->Reload();
    Screen().Settle();
    EXPECT_TRUE(IsInMainScene());

    // A language without phrases falls back to English.
    Preferences::SetString("Lang", "Klingon");
    EXPECT_EQ(PermissionsAN::GetLanguagePhrase()["proceed"].toString(), "Continue");
}

using CameraTest = Journey;

TEST_F(CameraTest, APhotoOrACancelIsAnsweredOnceAFailureOnlyToldAndTheCameraStopsAfterIt) {
    LaunchAtHome();
    QList<QSize> answers;
    const auto ask = [&] {
        Native::LoadImage::FromCamera(&*app, [&](const QImage& photo) { answers.append(photo.size()); });
        Screen().Settle();
    };

    ask();
    EXPECT_TRUE(Screen().Shows("Nie znaleziono aparatu"));
    Tap("OK");

    system.hasCamera = true;
    ask();
    // There is no button for taking a photo until the first frame has arrived.
    EXPECT_EQ(Screen().Find("Zrób zdjęcie"), nullptr);
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    system.camera->show(frame);
    Screen().Screenshot("camera");
    Tap("Zrób zdjęcie");
    EXPECT_FALSE(system.camera);

    ask();
    system.camera->show(frame);
    Screen().Press(Qt::Key_Escape);
    EXPECT_FALSE(system.camera);

    ask();
    // Two failures in a row, before the screen settles, must still leave just the message and no
    // answer.
    system.camera->fail("busy");
    system.camera->fail("still busy");
    Screen().Settle();
    EXPECT_TRUE(Screen().Shows("Nie można uruchomić aparatu"));
    EXPECT_FALSE(system.camera);
    // Four attempts give two answers: the photo with 640x480 and the cancel with a null image,
    // whose size is 0x0. The missing camera and the failing one give none.
    EXPECT_THAT(answers, ElementsAre(frame.size(), QSize(0, 0)));
}

}  // namespace
}  // namespace ovra::test
