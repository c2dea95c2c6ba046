/*
 * Builds the shell's scene with the scanning, pointer and keyboard objects added, and hands them
 * fake Bluetooth, joystick and gaze devices that a test can drive.
 */
#pragma once

#include "access/AccessSettings.h"
#include "access/VirtualMouse.h"
#include "access/joystick/BleManager.h"
#include "access/keyboard/MyKeyboard.h"
#include "framework/scene/StartStep.h"
#include "support/platform/FakeInput.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {

/// The shell on its home menu, with the access methods over fake devices.
class AccessBench : public ShellBench {
protected:
    // The home menu is enabled only once the base has set up the shell, and settles before the
    // test's first line runs.
    void SetUp() override {
        ShellBench::SetUp();
        Home().Enable();
        screen.Settle();
    }

    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<StartStep>(RegisterSwitchSettings);
        built.Add<RawInput>(window);
        built.Add<BleManager>(bluetooth);
        built.Add<VirtualMouse>(joystick, gaze);
        built.Add<MyKeyboard>();
    }

    ScriptedBle bluetooth;
    FakeJoystick joystick;
    FakeGaze gaze;
};

}  // namespace ovra::test
