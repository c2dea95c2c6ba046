#pragma once

#include <cstdint>

// The few functions of SDL 2 that the joystick buttons use, declared here for its stable interface (libSDL2-2.0.so.0).
namespace ovra {

/// SDL's joystick, which only SDL looks into.
struct SdlJoystick;

struct SdlFunctions {
    static constexpr std::uint32_t kInitJoystick = 0x200;
    static constexpr int kIgnore = 0;
    static constexpr const char* kHintBackgroundEvents = "SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS";
    static constexpr const char* kHintNoSignalHandlers = "SDL_NO_SIGNAL_HANDLERS";

    int (*SetHint)(const char* name, const char* value);
    int (*Init)(std::uint32_t flags);
    void (*Quit)();
    int (*JoystickEventState)(int state);
    void (*JoystickUpdate)();
    int (*NumJoysticks)();
    SdlJoystick* (*JoystickOpen)(int index);
    void (*JoystickClose)(SdlJoystick* joystick);
    int (*JoystickGetAttached)(SdlJoystick* joystick);
    int (*JoystickNumButtons)(SdlJoystick* joystick);
    std::uint8_t (*JoystickGetButton)(SdlJoystick* joystick, int button);
};

/// SDL, loaded at the first call; null when it or one of its functions is missing.
[[nodiscard]] const SdlFunctions* SdlLibrary();

}  // namespace ovra
