/*
 * Loads SDL on first use and keeps its functions in one table for the life of the process. Only
 * the functions are looked up here: calling `Init` and `Quit` is left to whoever uses the table.
 */
#include "platform/libraries/SdlLibrary.h"

#include <array>

#include "platform/libraries/SharedLibrary.h"

namespace ovra {
namespace {

constexpr std::array kNames{"libSDL2-2.0.so.0"};

// All or nothing: one missing function makes `LoadTable` drop the whole table, so callers need not
// check single pointers.
bool ResolveSdl(SharedLibrary& library, SdlFunctions& sdl) {
    return library.Resolve(sdl.SetHint, "SDL_SetHint") && library.Resolve(sdl.Init, "SDL_Init") &&
           library.Resolve(sdl.Quit, "SDL_Quit") && library.Resolve(sdl.JoystickEventState, "SDL_JoystickEventState") &&
           library.Resolve(sdl.JoystickUpdate, "SDL_JoystickUpdate") &&
           library.Resolve(sdl.NumJoysticks, "SDL_NumJoysticks") &&
           library.Resolve(sdl.JoystickOpen, "SDL_JoystickOpen") &&
           library.Resolve(sdl.JoystickClose, "SDL_JoystickClose") &&
           library.Resolve(sdl.JoystickGetAttached, "SDL_JoystickGetAttached") &&
           library.Resolve(sdl.JoystickNumButtons, "SDL_JoystickNumButtons") &&
           library.Resolve(sdl.JoystickGetButton, "SDL_JoystickGetButton");
}

}  // namespace

const SdlFunctions* SdlLibrary() {
    static const std::optional<SdlFunctions> sdl = LoadTable<SdlFunctions>(kNames, ResolveSdl);
    // Points into the static, so the pointer stays valid and is not the caller's to free.
    return sdl ? &*sdl : nullptr;
}

}  // namespace ovra
