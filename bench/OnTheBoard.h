#pragma once

#include <QEventLoop>
#include <QTimer>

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
    return AppRun::WaitUntil(shown) && app.WaitForNextFrame() &&
           AppRun::WaitUntil([&] { return app.PicturesReady(); }) && app.WaitForNextFrame();
}

/// Opens the board from the home menu.
inline bool OpenBoard(AppRun& app) {
    return app.Tap(TextTranslationModule::GetWord("Książka komunikacyjna")) && WaitUntilBoardPainted(app);
}

/// Lets the app run undisturbed for that long: unlike `AppRun::WaitFor`, nothing here wakes the process.
inline void Calm(Seconds time) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(static_cast<qint64>(time.count() * 1000)), &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace ovra::bench
