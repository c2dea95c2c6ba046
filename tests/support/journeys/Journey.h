#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "framework/scene/Notices.h"
#include "support/platform/FakeInput.h"
#include "support/platform/FakeSound.h"
#include "support/platform/FakeSystem.h"
#include "support/platform/TestBasics.h"
#include "support/ui/ScreenDriver.h"

namespace ovra::test {

/// An item's QML type without the suffix that the engine adds: "HomeScreen".
[[nodiscard]] QString TypeOf(const QObject* item);
/// The app's QML files whose root is, at some remove, a `base`, leaving out those that are only a base of others.
[[nodiscard]] QSet<QString> QmlTypesBasedOn(const QString& base);

/// The whole app on a fresh profile, with fake devices and a hand-stepped clock. Any QML warning fails the test.
class Journey : public testing::Test {
protected:
    void TearDown() override;

    /// Starts the app, quitting it first when it runs. The profile stays.
    void Launch();
    /// The same, and on to the home menu. A fresh profile is signed in, in Polish, and spared the picture download.
    void LaunchAtHome(const QString& login = "Zosia");
    void Quit();
    [[nodiscard]] virtual Devices MakeDevices();

    [[nodiscard]] ScreenDriver Screen() { return ScreenDriver(app->Window()); }
    /// The messages of the dialogs of that kind on show, frontmost last.
    [[nodiscard]] QStringList Messages(InfoType type);
    [[nodiscard]] QStringList Warnings() { return Messages(InfoType::Warning); }
    /// Taps the control with that Polish name, whatever the interface language.
    void Tap(const QString& polishName);
    /// Types into the field that has just been opened and confirms it: through the app's keyboard where it came up
    /// for the field, as it does under a switch, the pointer or the eyes, or else with the keys and, if `confirm`,
    /// the Enter key.
    void Enter(const QString& text, bool confirm = true);
    void SignIn(const QString& name);
    /// Also for after a restart from within the app.
    [[nodiscard]] static bool WaitForHome();

    QTemporaryDir folder;
    LogWatcher log;
    FakeSystem system;
    Options options{.profile = ProfilePaths::Under(folder.path()), .vocabulary = service::Service::ShippedVocabulary()};
    std::optional<Application> app;

    // The devices of the running app.
    FakeSpeech* speech = nullptr;
    FakeAudioOutput* audio = nullptr;
    FakeMicrophone* microphone = nullptr;
    FakeJoystick* joystick = nullptr;
    FakeGaze* gaze = nullptr;
    ScriptedBle* bluetooth = nullptr;
};

}  // namespace ovra::test
