#pragma once

#include <stdexcept>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "communication/board/View_Main.h"
#include "settings/TextTranslationModule.h"

// Steps on the board that the figures of memory, idle time and the games share.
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

/// The board of a fresh start, opened from its home menu and painted with its pictures; throws when it does not open.
/// Answers the board's geometry, which a bare grid repeats for the floor: its columns and rows, the pitch of its cells
/// and the level of the pictures that they show.
inline Report OpenBoardForItsGeometry(AppRun& app) {
    if (!app.WaitForHome() || !OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    GridContainer& grid = View_Main::Instance()->Container();
    const QSize pitch = grid.Layout()->Pitch();
    const QList<GridElement*> cells = grid.Elements();
    if (cells.isEmpty()) {
        throw std::runtime_error("The board shows no cell");
    }
    return {{"columns", grid.Cols()},
            {"rows", grid.Rows()},
            {"cell_width", pitch.width()},
            {"cell_height", pitch.height()},
            {"picture_level", cells.first()->property("imageSize").toInt()}};
}

/// The floor of a longest frame on a board of that geometry: the bare grid's page change over the same cells, showing
/// the picture files of the level that the board shows, in a process of its own.
inline Report BarePageChange(Driver& driver, const Report& board) {
    const QString level = QString::number(board["picture_level"]);
    return driver.Run(
        "bare-page-frames",
        {driver.ExistingProfile() + "/data/Images/" + level, QString::number(board["columns"]),
         QString::number(board["rows"]), QString::number(board["cell_width"]), QString::number(board["cell_height"])});
}

}  // namespace ovra::bench
