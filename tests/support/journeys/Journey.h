#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "support/platform/FakeInput.h"
#include "support/platform/FakeSound.h"
#include "support/platform/FakeSystem.h"
#include "support/platform/TestBasics.h"
#include "support/ui/ScreenDriver.h"

namespace ovra::test {

/// The whole app on a fresh profile, with fake devices and a hand-stepped clock. Any QML warning fails the test.
class Journey : public testing::Test {
protected:
    void TearDown() override;

    /// Starts the app, quitting it first when it runs. The profile stays.
    void Launch();
    /// The same, and on to the home menu. A fresh profile is signed in, in Polish, and spared the picture download.
    void LaunchAtHome();
    void Quit();
    [[nodiscard]] virtual Devices MakeDevices();

    [[nodiscard]] ScreenDriver Screen() { return ScreenDriver(app->Window()); }
    /// The messages of the warning dialogs on show, frontmost last.
    [[nodiscard]] QStringList Warnings();
    /// Taps the control with that Polish name, whatever the interface language.
    void Tap(const QString& polishName);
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
