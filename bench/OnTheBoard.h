#pragma once

#include "bench/AppRun.h"
#include "communication/board/View_Main.h"
#include "settings/TextTranslationModule.h"

// Steps on the board that the figures of memory and idle time share.
namespace ovra::bench {

/// Until the board shows that folder, its pictures are there and a frame has shown them.
inline bool WaitUntilBoardPainted(AppRun& app, std::optional<int> folder = std::nullopt) {
    const auto shown = [&] {
        const View_Main* board = View_Main::Instance();
        return board && board->IsActive() && board->Container().IsActive() &&
               (!folder || board->Container().GetCurrentID() == *folder);
    };
    // The cells are filled as the grid is laid out, just before a frame.
    return WaitUntil(shown) && app.WaitForNextFrame() && WaitUntil([&] { return app.PicturesReady(); }) &&
           app.WaitForNextFrame();
}

/// Opens the board from the home menu.
inline bool OpenBoard(AppRun& app) {
    return app.Tap(TextTranslationModule::GetWord("Książka komunikacyjna")) && WaitUntilBoardPainted(app);
}

}  // namespace ovra::bench
