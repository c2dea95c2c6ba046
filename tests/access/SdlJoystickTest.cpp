/*
 * Plugs a virtual SDL joystick in and out under a living SdlJoystickButtons to check when a held
 * button is reported.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/input/SdlJoystickButtons.h"

namespace ovra::test {
namespace {

TEST(SdlJoystickTest, SeesAButtonOfAJoystickThatIsPluggedInLaterUntilItIsPulled) {
    SdlJoystickButtons buttons;
    EXPECT_FALSE(buttons.IsAnyHeld());
    // No axes, four buttons and no hats, so button 3 below is the last one.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 4, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    EXPECT_FALSE(buttons.IsAnyHeld());

    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)), 3, SDL_PRESSED);
    EXPECT_TRUE(buttons.IsAnyHeld());

    // Button 3 is still down here, so pulling the device has to end the hold by itself.
    SDL_JoystickDetachVirtual(device);
    EXPECT_FALSE(buttons.IsAnyHeld());
}

}  // namespace
}  // namespace ovra::test
