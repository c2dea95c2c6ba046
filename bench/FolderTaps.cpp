/*
 * Times the way from a tap on a board folder to the frame that shows it complete, and returns to
 * the root after each tap. `FirstFolder` picks the target, and the `PaintWatch` is armed with a
 * condition that holds once the grid's current folder, its cells and the pictures are all in
 * place.
 */
#include "bench/FolderTaps.h"

#include "bench/OnTheBoard.h"
#include "bench/Painting.h"
#include "ui/controls/ControlTree.h"

namespace ovra::bench {
namespace {

/// The board's first folder on show.
GridElement* FirstFolder(AppRun& app) {
    for (GridElement* cell : View_Main::Instance()->Container().Elements()) {
        const auto reference = std::dynamic_pointer_cast<PictogramReference>(cell->Entry());
        // A cell under another control is passed over, since the tap goes to a point in the window
        // and would land on that control.
        if (reference && reference->visible && !reference->Children.isEmpty() && cell->isVisible() &&
            ControlAt(app.Window().contentItem(), cell->Rectangle().center()) == cell) {
            return cell;
        }
    }
    return nullptr;
}

}  // namespace

bool CellsFollow(const GridContainer& grid) {
    return std::ranges::all_of(grid.Elements(), [&](const GridElement* cell) {
        // A hidden cell may hold any entry, as it is not on show.
        return !cell->isVisible() || grid.InitList().contains(cell->Entry());
    });
}

QList<double> BoardFolderTaps(AppRun& app, int taps) {
    if (!OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    GridContainer& grid = View_Main::Instance()->Container();
    const int root = grid.GetCurrentID();
    PaintWatch watch(app.Window(), app.Frames());
    QList<double> times;
    for (int tap = 0; tap <= taps; ++tap) {
        GridElement* folder = FirstFolder(app);
        if (!folder) {
            throw std::runtime_error("The board's root shows no folder");
        }
        // Both are read before the tap, as the cell may hold another entry once the folder is
        // open.
        const int id = folder->Entry()->GetID();
        const QPointF centre = folder->Rectangle().center();
        // Armed before the start is read, so that arming is not timed.
        watch.Arm([&, id] { return grid.GetCurrentID() == id && CellsFollow(grid) && app.PicturesReady(); });
        const qint64 start = app.Frames().Now();
        app.TapAt(centre);
        if (!WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("The board's folder was not painted");
        }
        if (tap > 0) {
            times.append(Ms(watch.Painted() - start));
        }
        watch.Arm([&] { return grid.GetCurrentID() == root && CellsFollow(grid) && app.PicturesReady(); });
        if (!app.Tap(TextTranslationModule::GetWord("Wróć")) || !WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("The way back to the board's root was not painted");
        }
    }
    return times;
}

}  // namespace ovra::bench
