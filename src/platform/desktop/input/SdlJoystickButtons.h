#pragma once

#include <vector>

#include "platform/InputDevices.h"

struct _SDL_Joystick;

namespace ovra {

/// Joystick buttons through SDL, which is started at the first question. Devices may come and go.
class SdlJoystickButtons : public JoystickButtons {
public:
    ~SdlJoystickButtons() override;

    [[nodiscard]] bool IsAnyHeld() override;

private:
    void OpenAll();
    void CloseAll();

    std::optional<bool> started_;
    int known_ = 0;
    std::vector<_SDL_Joystick*> joysticks_;
};

}  // namespace ovra
