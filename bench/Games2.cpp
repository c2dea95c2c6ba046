/*
 * Plays the jigsaw or the slicing game for about a minute inside the running app, and reports the
 * longest frame of the play and the memory before and at the end of it. `GamePlay` opens the board
 * first, for the geometry that the floor needs and the memory that the game is set against, then
 * leaves it for the menu and lets a timer make the moves while it waits. The figure runs the probe
 * once for each game and makes two rows of each run, one for frames and one for memory.
 */
#include <QElapsedTimer>
#include <QTimer>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/OnTheBoard.h"
#include "bench/Painting.h"
#include "communication/board/View_Main.h"
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "games/jigsaw/PuzzleGame.h"
#include "games/slicing/NinjaGame.h"
#include "games/slicing/NinjaGameInterface.h"
#include "ui/shell/View_Menu.h"

namespace ovra::bench {
namespace {

constexpr Seconds kPlay{60};
/// A piece placed this often in the jigsaw, so that the minute is one game of 16 pieces to its end.
constexpr std::chrono::milliseconds kPieceEvery{3400};
/// The mouse moves this often over the slicing game, faster than the frames come.
constexpr std::chrono::milliseconds kMouseEvery{10};
constexpr int kJigsawSide = 4;
/// Fruit.
constexpr int kSlicingCategory = 3;
/// The apple, whose picture the jigsaw cuts.
constexpr int kJigsawSymbol = 91;

QImage JigsawPicture() {
    const PictogramPtr symbol = Data::GetPictogram(kJigsawSymbol);
    QImage picture(ImageUtility::GetBestImagePath(symbol ? symbol->GetImage() : QString(), PuzzleGame::kPictureLevel));
    // An image that is missing or cannot be read comes out null, and the probe stops here rather
    // than deal an empty picture.
    if (picture.isNull()) {
        throw std::runtime_error("The jigsaw's picture is missing");
    }
    return picture;
}

/// A minute of one game at 1280 x 800, after the board: the longest frame while it plays, and the memory on the board
/// and at the end of the minute.
Report GamePlay(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    const bool slicing = arguments.value(1) == "slicing";
    // The report begins with what opening the board yields, and the figure hands the jigsaw's
    // whole report on to `BarePageChange`.
    Report report = OpenBoardForItsGeometry(app);
    Calm(kCalmBeforeMemory);
    report.insert("pss_board", PssMiB());
    View_Main::Instance()->Disable();
    View_Menu::Instance()->Enable();
    app.WaitForNextFrame();

    QTimer player;
    int moves = 0;
    if (slicing) {
        NinjaGame::Instance()->StartGame(1, {}, NinjaGameInterface::LoadPictures(kSlicingCategory));
        // A zigzag over the middle of the window, with no button held.
        player.setInterval(kMouseEvery);
        // Each tick moves `t` on by 0.02, so 100 ticks, a second at full pace, add 2. The swings
        // of 480 and 260 about (640, 400) keep the blade between 160 and 1120 across and between
        // 140 and 660 down, inside the window of 1280 x 800. The factors 1.3 and 3.1 differ, so
        // that the path crosses the window in a zigzag instead of following one line.
        QObject::connect(&player, &QTimer::timeout, [&] {
            const double t = ++moves * 0.02;
            NinjaGame::Instance()->PointAt({640 + 480 * std::sin(t * 1.3), 400 + 260 * std::sin(t * 3.1)});
        });
    } else {
        // The picture is read before the deal, and goes once it is dealt, as the picture that the app reads does.
        QImage picture = JigsawPicture();
        // Started after the picture has been read, so that `deal_ms` covers `EnableGame` alone.
        QElapsedTimer dealing;
        dealing.start();
        PuzzleGame::Instance()->EnableGame(picture, {}, kJigsawSide, kJigsawSide, kJigsawSymbol);
        report.insert("deal_ms", static_cast<double>(dealing.nsecsElapsed()) / 1e6);
        picture = {};
        player.setInterval(kPieceEvery);
        QObject::connect(&player, &QTimer::timeout, [&] {
            PuzzleGame& jigsaw = *PuzzleGame::Instance();
            const JigsawBoard& board = jigsaw.Board();
            // Each tick places one piece, the first in the list that is not yet in the cell of its
            // own column and row. The return ends the walk right after the two taps, which act on
            // the very board being walked. While `IsPlaying` is false, as after the end of the
            // game, a tick does nothing.
            for (const JigsawBoard::Piece& piece : board.Pieces()) {
                const int cell = board.CellAt(piece.column, piece.row);
                if (board.IsPlaying() && piece.cell != cell) {
                    jigsaw.TapPiece(piece.id);
                    jigsaw.TapCell(cell);
                    ++moves;
                    return;
                }
            }
        });
    }
    // A frame is let through before the span starts, so that opening the game is not measured as
    // play.
    app.WaitForNextFrame();
    const Ticker ticker(app.Window());
    const qint64 from = app.Frames().Now();
    player.start();
    // This makes 59 s of play. A piece falls due every 3.4 s, so the sixteenth comes at 16 x 3.4 =
    // 54.4 s, which leaves over 4 s for the end of the jigsaw.
    WaitFor(kPlay - Seconds{1});
    const qint64 to = app.Frames().Now();
    // Read after `to`, so that the time it takes cannot count as a gap between frames, and before
    // the player stops, with the game still open.
    report.insert("pss_play", PssMiB());
    player.stop();
    report.insert("longest_ms", app.Frames().LongestFrameMs(from, to));
    report.insert("frames", app.Frames().FramesSince(from) - app.Frames().FramesSince(to));
    report.insert("moves", moves);
    return report;
}

const ProbeRegistration kGamePlay("games2-play", GamePlay);

const FigureRegistration kFigure(17, [](Driver& driver) -> QList<Row> {
    const Report jigsaw = driver.Run("games2-play", {driver.ExistingProfile(), "jigsaw"});
    const Report slicing = driver.Run("games2-play", {driver.ExistingProfile(), "slicing"});
    // One bare run serves both games: each run opens the board of the same profile in the same
    // way, so the jigsaw's geometry stands for both.
    const Report bare = BarePageChange(driver, jigsaw);
    const QString frames =
        QString(
            "Longest gap between frames during %1 s of play at 1280 x 800 under the software "
            "renderer, a frame asked for as soon as the last is shown; the floor is a bare "
            "grid of the board's %2 x %3 cells, a page further at each step, showing %4 px files as the "
            "board does. ")
            .arg(kPlay.count() - 1)
            .arg(jigsaw["columns"])
            .arg(jigsaw["rows"])
            .arg(jigsaw["picture_level"]);
    const QString memory =
        "Proportional set size at the end of the minute of play, against the same process on the "
        "board after a calm, before the game opened.";
    // Each memory row takes its floor from its own run, so both numbers come from one process: 130
    // MiB in play against 100 MiB on the board would be right at the limit of 1.3.
    return {
        {.figure = "Longest frame playing the jigsaw",
         .value = jigsaw["longest_ms"],
         .floor = bare["longest_ms"],
         .unit = "ms",
         .limit = 2,
         .goal = "at most 2 x the bare grid's page change",
         .note = frames + QString("The jigsaw of %1 x %1 pieces on a picture of the _700 level, dealt before the "
                                  "minute (%4 ms for the deal itself), a piece placed every %2 ms (%3 in all), and "
                                  "the picture's end with its name spoken.")
                              .arg(kJigsawSide)
                              .arg(kPieceEvery.count())
                              .arg(jigsaw["moves"])
                              .arg(jigsaw["deal_ms"], 0, 'f', 1)},
        {.figure = "Memory playing the jigsaw",
         .value = jigsaw["pss_play"],
         .floor = jigsaw["pss_board"],
         .unit = "MiB",
         .limit = 1.3,
         .goal = "at most 1.3 x the app on the board",
         .note = memory},
        {.figure = "Longest frame playing the slicing game",
         .value = slicing["longest_ms"],
         .floor = bare["longest_ms"],
         .unit = "ms",
         .limit = 2,
         .goal = "at most 2 x the bare grid's page change",
         .note = frames + QString("The slicing game's first level on five fruit pictures, the blade moved every %1 ms "
                                  "along a zigzag over the window with no button held (%2 moves), cutting as it "
                                  "goes.")
                              .arg(kMouseEvery.count())
                              .arg(slicing["moves"])},
        {.figure = "Memory playing the slicing game",
         .value = slicing["pss_play"],
         .floor = slicing["pss_board"],
         .unit = "MiB",
         .limit = 1.3,
         .goal = "at most 1.3 x the app on the board",
         .note = memory},
    };
});

}  // namespace
}  // namespace ovra::bench
