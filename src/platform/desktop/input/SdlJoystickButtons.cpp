/*
 * Polls SDL for a held button on any joystick. The first question starts SDL; each one then
 * updates the state, reopens the devices if their set has changed, and scans the buttons. The
 * handles stay open between questions, and are closed before SDL quits.
 */
#include "platform/desktop/input/SdlJoystickButtons.h"

#include "platform/Log.h"

namespace ovra {
namespace {

bool HasButtonHeld(const SdlFunctions& sdl, SdlJoystick* joystick) {
    for (int button = 0; button < sdl.JoystickNumButtons(joystick); ++button) {
        if (sdl.JoystickGetButton(joystick, button) != 0) {
            return true;
        }
    }
    return false;
}

/// SDL loaded and started, or null.
const SdlFunctions* Start() {
    const SdlFunctions* sdl = SdlLibrary();
    if (sdl == nullptr) {
        return nullptr;
    }
    // SDL owns neither the window nor the process's signals.
    sdl->SetHint(SdlFunctions::kHintBackgroundEvents, "1");
    sdl->SetHint(SdlFunctions::kHintNoSignalHandlers, "1");
    if (sdl->Init(SdlFunctions::kInitJoystick) != 0) {
        Log::Warning("The joysticks cannot be read: SDL did not start");
        return nullptr;
    }
    // With joystick events off, SDL refreshes the state only on request, which is why `IsAnyHeld`
    // calls `JoystickUpdate` before it reads.
    sdl->JoystickEventState(SdlFunctions::kIgnore);
    return sdl;
}

}  // namespace

SdlJoystickButtons::~SdlJoystickButtons() {
    if (sdl_ != nullptr) {
        CloseAll();
        sdl_->Quit();
    }
}

bool SdlJoystickButtons::IsAnyHeld() {
    // Marked as asked whatever the outcome, so a failed start is neither repeated nor logged at
    // each question.
    if (!std::exchange(asked_, true)) {
        sdl_ = Start();
    }
    if (sdl_ == nullptr) {
        return false;
    }
    sdl_->JoystickUpdate();
    const auto attached = [this](SdlJoystick* joystick) { return sdl_->JoystickGetAttached(joystick) != 0; };
    // The count alone misses a swap: if one joystick is pulled out and another plugged in between
    // two questions it stays 1, but the old handle is no longer attached.
    if (sdl_->NumJoysticks() != known_ || !std::ranges::all_of(joysticks_, attached)) {
        OpenAll();
    }
    return std::ranges::any_of(joysticks_, [this](SdlJoystick* joystick) { return HasButtonHeld(*sdl_, joystick); });
}

void SdlJoystickButtons::OpenAll() {
    CloseAll();
    known_ = sdl_->NumJoysticks();
    for (int index = 0; index < known_; ++index) {
        // A device that does not open is skipped but still counted in `known_`, so it does not
        // cause a reopening at each question.
        if (SdlJoystick* joystick = sdl_->JoystickOpen(index)) {
            joysticks_.push_back(joystick);
        }
    }
}

void SdlJoystickButtons::CloseAll() {
    for (SdlJoystick* joystick : std::exchange(joysticks_, {})) {
        sdl_->JoystickClose(joystick);
    }
}

}  // namespace ovra
