/*
 * Plays match-three or the colour game for a minute in the running app, and reports the longest
 * frame, the number of moves and the memory afterwards. `GameFrames` opens the board for its
 * geometry, goes home, lets `Open` tap its way into the game, waits until the game can be played
 * and then makes a move or a tap at a steady pace. `MatchingSwap` finds the moves for match-three;
 * the colour game gets random taps. The figure sets the frames against a bare grid and the memory
 * against a separate run on the board.
 */
#include <random>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/OnTheBoard.h"
#include "bench/Painting.h"
#include "games/colour/ColoringGame.h"
#include "games/match/CandyGame.h"
#include "settings/TextTranslationModule.h"
#include "ui/shell/View_LeftMenu.h"

// A minute of each of the games at its largest level, against the bare grid's page change and the app on the board.
namespace ovra::bench {
namespace {

constexpr Seconds kPlay{60};
/// A player's pace: a tap at most this often.
constexpr Seconds kTapPace{0.15};
/// The colour game moves on to its next picture this often.
constexpr Seconds kPictureTime{6};

/// Two neighbours whose swap makes a run; none when there is no such move.
std::optional<std::pair<int, int>> MatchingSwap(const match::MatchBoard& board) {
    // The cells are tried in index order and the first swap that works is returned, whatever the
    // length of its run.
    for (int index = 0; index < board.Kinds().size(); ++index) {
        const match::Cell a = board.CellAt(index);
        // The right and lower neighbours are enough, since the pair with a left or upper neighbour
        // is tried from that other cell: (2, 3) tries (3, 3) and (2, 4), and its pair with (1, 3)
        // belongs to (1, 3). At the board's edge `Contains` drops the neighbour before its kind is
        // read.
        for (const match::Cell b : {match::Cell{a.x + 1, a.y}, match::Cell{a.x, a.y + 1}}) {
            if (!board.Contains(b) || board.Kind(a) == board.Kind(b)) {
                continue;
            }
            // A new copy for each pair, so that the game's own board stays as it is and no swap
            // carries over to the next try.
            match::MatchBoard swapped = board;
            swapped.SetKind(a, board.Kind(b));
            swapped.SetKind(b, board.Kind(a));
            QList<match::Cell> runs;
            if (swapped.FindRuns(runs, CandyGame::kRightAmount)) {
                return std::pair(index, board.Index(b));
            }
        }
    }
    return std::nullopt;
}

bool Open(AppRun& app, const QString& game) {
    // The order is the way through the menus: the games, the game, its hardest level, then play. A
    // frame is awaited after each tap, so that the next name has a chance to be on show, and the
    // first name that cannot be tapped ends the way with false.
    for (const QString& name : QStringList{"Gry", game, "Trudny", "Graj"}) {
        if (!app.Tap(TextTranslationModule::GetWord(name))) {
            return false;
        }
        app.WaitForNextFrame();
    }
    return true;
}

/// The board's geometry first, for the floor; then a minute of play with a frame asked for as soon as the last is
/// shown, and the memory at its end, the game still open.
Report GameFrames(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    const bool match = arguments.value(1) == "match";
    Report report = OpenBoardForItsGeometry(app);
    // `Open` starts from the home menu, so the board has to be left first.
    View_LeftMenu::Instance()->GoHome();
    app.WaitForNextFrame();

    if (!Open(app, match ? "Trzy w rzędzie" : "Kolorowanka z pamięci")) {
        throw std::runtime_error("The game did not open");
    }
    // Match-three is ready once it has loaded and its pieces have settled, the colour game once it
    // is in its painting state. Loading is thus kept out of the measured minute.
    const auto ready = [match] {
        return match ? !CandyGame::Instance()->property("loading").toBool() && !CandyGame::Instance()->IsSettling()
                     : ColoringGame::Instance()->IsPainting();
    };
    if (!WaitUntil(ready)) {
        throw std::runtime_error("The game did not begin");
    }

    // The fixed seed gives the same sequence of numbers in each run, so that runs can be compared.
    std::mt19937 random(16);
    int taps = 0;
    int moves = 0;
    const Ticker ticker(app.Window());
    app.WaitForNextFrame();
    const qint64 from = app.Frames().Now();
    // The frame clock counts in nanoseconds, so the spans are converted before they are added or
    // compared: 6 s become 6,000,000,000.
    qint64 nextPicture = from + std::chrono::duration_cast<std::chrono::nanoseconds>(kPictureTime).count();
    while (app.Frames().Now() - from < std::chrono::duration_cast<std::chrono::nanoseconds>(kPlay).count()) {
        // The wait stands at the head of the pass, so that it paces swaps, taps and changes of
        // picture alike. The minute is checked before it, so the play can run over by one wait of
        // 0.15 s and the move that follows.
        WaitFor(kTapPace);
        if (match) {
            CandyGame& game = *CandyGame::Instance();
            // While the board settles or no moves are left, the pass makes no swap, but the minute
            // runs on and its frames still count.
            if (game.IsActive() && !game.IsSettling() && game.property("moves").toInt() > 0) {
                if (const auto swap = MatchingSwap(game.Board())) {
                    game.Click(swap->first);
                    game.Click(swap->second);
                    ++moves;
                }
            }
            continue;
        }
        ColoringGame& game = *ColoringGame::Instance();
        // A picture that is due takes the place of a tap. The next one is due six seconds from
        // now, not from the last due time, so a late change does not bring the following one
        // closer. With no pictures left, the taps go on in the last one.
        if (app.Frames().Now() >= nextPicture && game.PicturesLeft() > 0) {
            game.NextLevel();
            nextPicture =
                app.Frames().Now() + std::chrono::duration_cast<std::chrono::nanoseconds>(kPictureTime).count();
        } else if (game.IsPainting()) {
            // The remainder picks one of the 15 swatches, 0 to 14, and below it a point from 0 to
            // 399 each way, which always lies inside the 400 x 400 area passed with it.
            game.SelectColor(static_cast<int>(random() % 15));
            game.Click(QPointF(random() % 400, random() % 400), QSizeF(400, 400));
            ++taps;
        }
    }
    // Frames are read before the calm, which is not play. Under `moves` the colour game reports
    // its taps.
    report.insert("longest_ms", app.Frames().LongestFrameMs(from, app.Frames().Now()));
    report.insert("frames", app.Frames().FramesSince(from));
    report.insert("moves", match ? moves : taps);
    Calm(kCalmBeforeMemory);
    report.insert("pss", PssMiB());
    return report;
}

const ProbeRegistration kGameFrames("game-frames", GameFrames);

const FigureRegistration kFigure(16, [](Driver& driver) -> QList<Row> {
    const Report match = driver.Run("game-frames", {driver.ExistingProfile(), "match"});
    const Report colour = driver.Run("game-frames", {driver.ExistingProfile(), "colour"});
    // The geometry of the match-three run stands for both games, as both runs open the board of
    // the same profile.
    const Report bare = BarePageChange(driver, match);
    const QString list = driver.NewFolder("games-memory") + "/pictures";
    const Report board = driver.Run("board-memory", {driver.ExistingProfile(), list, "0", "0"});
    const QString frames =
        QString(
            "Longest gap between frames during %1 s of play at the hardest level, a frame asked for as soon as the "
            "last is shown and a tap at most every %2 s; the floor is the bare grid's page change (%3 x %4 "
            "cells of the board, %5 px files). ")
            .arg(kPlay.count())
            .arg(kTapPace.count())
            .arg(match["columns"])
            .arg(match["rows"])
            .arg(match["picture_level"]);
    const QString memory = QString(
                               "The process's memory at the end of that minute, the game still open, after %1 s "
                               "of calm; against the app on the board of the same profile, opened from the home "
                               "menu. ")
                               .arg(kCalmBeforeMemory.count());
    // The memory floor, `pss_first`, comes from a run of its own on the board, since `GameFrames`
    // reads the memory only once, after the play.
    return {
        Row{.figure = "Longest frame playing match-three",
            .value = match["longest_ms"],
            .floor = bare["longest_ms"],
            .unit = "ms",
            .limit = 2,
            .goal = "at most 2 x the bare grid's page change",
            .note = frames + QString("A 7 x 7 board; %1 moves, each a swap that makes a run, as soon as the board has "
                                     "settled; %2 frames.")
                                 .arg(match["moves"])
                                 .arg(match["frames"])},
        Row{.figure = "Longest frame playing the colour game",
            .value = colour["longest_ms"],
            .floor = bare["longest_ms"],
            .unit = "ms",
            .limit = 2,
            .goal = "at most 2 x the bare grid's page change",
            .note = frames + QString("Difficulty 3, 15 swatches; %1 taps of a random swatch and a random point of the "
                                     "picture, and the next picture every %2 s, which is read and split into its "
                                     "areas; %3 frames.")
                                 .arg(colour["moves"])
                                 .arg(kPictureTime.count())
                                 .arg(colour["frames"])},
        Row{.figure = "Memory (PSS) playing match-three",
            .value = match["pss"],
            .floor = board["pss_first"],
            .unit = "MiB",
            .limit = 1.3,
            .goal = "at most 1.3 x the app on the board",
            .note = memory},
        Row{.figure = "Memory (PSS) playing the colour game",
            .value = colour["pss"],
            .floor = board["pss_first"],
            .unit = "MiB",
            .limit = 1.3,
            .goal = "at most 1.3 x the app on the board",
            .note = memory},
    };
});

}  // namespace
}  // namespace ovra::bench
