#pragma once

#include <vector>

#include "platform/InputDevices.h"
#include "platform/libraries/SdlLibrary.h"

namespace ovra {

/// Joystick buttons through SDL, which is loaded and started at the first question. Devices may come and go. Without
/// SDL no button is ever held.
class SdlJoystickButtons : public JoystickButtons {
public:
    ~SdlJoystickButtons() override;

    [[nodiscard]] bool IsAnyHeld() override;

private:
    void OpenAll();
    void CloseAll();

    /// Set once SDL has been loaded and started.
    const SdlFunctions* sdl_ = nullptr;
    bool asked_ = false;
    int known_ = 0;
    std::vector<SdlJoystick*> joysticks_;
};

}  // namespace ovra
