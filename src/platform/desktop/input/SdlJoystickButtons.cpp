#include "platform/desktop/input/SdlJoystickButtons.h"

#include <SDL2/SDL.h>

namespace ovra {
namespace {

bool HasButtonHeld(SDL_Joystick* joystick) {
    for (int button = 0; button < SDL_JoystickNumButtons(joystick); ++button) {
        if (SDL_JoystickGetButton(joystick, button) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

SdlJoystickButtons::~SdlJoystickButtons() {
    if (started_.value_or(false)) {
        CloseAll();
        SDL_Quit();
    }
}

bool SdlJoystickButtons::IsAnyHeld() {
    if (!started_) {
        // SDL owns neither the window nor the process's signals.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        started_ = SDL_Init(SDL_INIT_JOYSTICK) == 0;
        SDL_JoystickEventState(SDL_IGNORE);
    }
    if (!*started_) {
        return false;
    }
    SDL_JoystickUpdate();
    if (SDL_NumJoysticks() != known_ || !std::ranges::all_of(joysticks_, SDL_JoystickGetAttached)) {
        OpenAll();
    }
    return std::ranges::any_of(joysticks_, HasButtonHeld);
}

void SdlJoystickButtons::OpenAll() {
    CloseAll();
    known_ = SDL_NumJoysticks();
    for (int index = 0; index < known_; ++index) {
        if (SDL_Joystick* joystick = SDL_JoystickOpen(index)) {
            joysticks_.push_back(joystick);
        }
    }
}

void SdlJoystickButtons::CloseAll() {
    std::ranges::for_each(std::exchange(joysticks_, {}), SDL_JoystickClose);
}

}  // namespace ovra
