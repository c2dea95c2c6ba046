/*
 * Plays the match-three game through its clicks, properties and stepped frames, and checks the
 * board, the move count, the score and what is reported at the end. Start opens a game, waits out
 * the loading and lets the board come to rest. The tests then take a pair of cells from FindSwap,
 * which tries swaps on a copy of the board, and play it with Swap. Frames are counted closely
 * where a test looks at a board still in motion; Settle serves where only the outcome matters.
 */
#include <QFile>

#include "data/images/ImageUtility.h"
#include "games/match/CandyGame.h"
#include "support/data/SampleDatabase.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using match::Cell;
using match::MatchBoard;

/// Match-three over the sample's food (three pictured kinds), with a fixed seed.
class CandyGameTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        game = &built.Add<CandyGame>(categories, SeededRandom(7));
    }

    // Has to stay void, as does Settle: a failing ASSERT returns from the helper itself, not from
    // the test that called it.
    void Start(int size = 5) {
        Home().Disable();
        // Results are appended rather than overwritten, so the length of the list tells no report
        // from one and one from two.
        game->StartGame(size, [this](const GameResult& result) { results.append(result); });
        ASSERT_TRUE(StepUntil([this] { return !game->property("loading").toBool(); }));
        Settle();
    }

    /// Steps whole frames, which is quicker than waiting.
    void Settle() {
        // The limit turns a cascade that never ends into a failure instead of a test that hangs.
        for (int frame = 0; game->IsSettling(); ++frame) {
            ASSERT_LT(frame, 3000);
            StepFrames(1);
        }
        screen.Settle();
    }

    [[nodiscard]] int Moves() const { return game->property("moves").toInt(); }
    [[nodiscard]] int Points() const { return game->property("points").toInt(); }
    [[nodiscard]] int IndexOf(Cell cell) const { return game->Board().Index(cell); }

    /// The first swap of neighbours that does, or does not, make a run.
    [[nodiscard]] std::pair<Cell, Cell> FindSwap(bool matching) const {
        const MatchBoard& board = game->Board();
        for (int index = 0; index < board.Kinds().size(); ++index) {
            const Cell a = board.CellAt(index);
            // Looking only one step on in x and in y meets each pair of neighbours once; on a 5 x
            // 5 board (3,2) is paired with (4,2) and (3,3), while (4,4) has no partner left.
            for (const Cell b : {Cell{a.x + 1, a.y}, Cell{a.x, a.y + 1}}) {
                // Contains comes first so that Kind is not asked about a cell off the board. Two
                // equal tiles are passed over because swapping them changes nothing, and an undone
                // swap could not be told from one that was never tried.
                if (!board.Contains(b) || board.Kind(a) == board.Kind(b)) {
                    continue;
                }
                MatchBoard swapped = board;
                // Both kinds are read from the untouched board, so the second write does not pick
                // up what the first one put there.
                swapped.SetKind(a, board.Kind(b));
                swapped.SetKind(b, board.Kind(a));
                QList<Cell> runs;
                if (swapped.FindRuns(runs, CandyGame::kRightAmount) == matching) {
                    return {a, b};
                }
            }
        }
        throw std::logic_error("No such swap on this board");
    }

    void Swap(std::pair<Cell, Cell> cells) {
        // Needs a board with nothing selected: with a tile already chosen, the first click would
        // count as the second half of another swap.
        game->Click(IndexOf(cells.first));
        game->Click(IndexOf(cells.second));
    }

    QList<int> categories{kFood};
    CandyGame* game = nullptr;
    QList<GameResult> results;
};

TEST_F(CandyGameTest, TheBoardIsDealtSettledAndHasAMove) {
    Start(6);
    EXPECT_EQ(game->Board().Size(), 6);
    EXPECT_EQ(game->Pictograms(), (QList<int>{kWater, kJuice, kApple}));
    QList<Cell> runs;
    EXPECT_FALSE(game->Board().FindRuns(runs, CandyGame::kRightAmount));
    EXPECT_TRUE(game->Board().FindMove(CandyGame::kRightAmount));
    EXPECT_EQ(Moves(), CandyGame::kMoves);
    // The opening board's cascades score without costing a move.
    EXPECT_GE(Points(), 0);
    screen.Screenshot("match-three");
}

TEST_F(CandyGameTest, ASwapWithoutARunIsUndoneAndCostsNothingWhileOneWithARunCostsAMove) {
    Start();
    // A copy, so the later comparison is with the board as it was before the swap.
    const QList<int> before = game->Board().Kinds();
    const int points = Points();
    Swap(FindSwap(false));
    StepFrames(3);
    EXPECT_EQ(game->Board().Kinds(), before);
    EXPECT_EQ(Moves(), CandyGame::kMoves);

    Swap(FindSwap(true));
    // Late enough for the move and its points to be counted, early enough for the tiles still to
    // be in motion.
    StepFrames(2);
    EXPECT_EQ(Moves(), CandyGame::kMoves - 1);
    EXPECT_GT(Points(), points);
    EXPECT_TRUE(game->IsSettling());
    // Taps wait while tiles vanish.
    game->Click(0);
    EXPECT_FALSE(game->Selection());
    Settle();
    QList<Cell> runs;
    EXPECT_FALSE(game->Board().FindRuns(runs, CandyGame::kRightAmount));
    EXPECT_FALSE(game->Board().Kinds().contains(match::kEmpty));
}

TEST_F(CandyGameTest, ThePlayerMayMoveWhileTheSettleCheckWaits) {
    Start();
    Swap(FindSwap(true));
    const auto* tiles = game->property("tiles").value<CandyTiles*>();
    const auto vanishing = [tiles] {
        for (int index = 0; index < tiles->Count(); ++index) {
            if (tiles->At(index).vanishing) {
                return true;
            }
        }
        return false;
    };
    // The vanishing has to be seen to begin before its end is awaited; waiting for the end alone
    // could succeed at once, before any tile had started.
    ASSERT_TRUE(StepUntil(vanishing));
    ASSERT_TRUE(StepUntil([&] { return !vanishing(); }));
    ASSERT_TRUE(game->IsSettling());
    // Taken at once, and scored with whatever the refill lined up.
    Swap(FindSwap(true));
    StepFrames(2);
    EXPECT_EQ(Moves(), CandyGame::kMoves - 2);
    Settle();
    QList<Cell> runs;
    EXPECT_FALSE(game->Board().FindRuns(runs, CandyGame::kRightAmount));
    EXPECT_FALSE(game->Board().Kinds().contains(match::kEmpty));
    EXPECT_FALSE(game->Selection());
}

TEST_F(CandyGameTest, ASecondTapOnTheSameOrADiagonalTileOnlyDeselects) {
    Start();
    const QList<int> before = game->Board().Kinds();
    // The same tile, then a diagonal one. Each round must end with nothing selected, or the next
    // opening tap would not select (1,1).
    for (const Cell second : {Cell{1, 1}, Cell{2, 2}}) {
        game->Click(IndexOf({1, 1}));
        EXPECT_EQ(game->Selection(), (Cell{1, 1}));
        game->Click(IndexOf(second));
        EXPECT_FALSE(game->Selection());
        StepFrames(3);
        EXPECT_EQ(game->Board().Kinds(), before);
    }
}

TEST_F(CandyGameTest, AfterTheLastMoveTheQuestionComesOnceAndDecliningReportsTheScore) {
    Start();
    while (Moves() > 0) {
        if (screen.Shows("Brak ruchów!")) {
            screen.Tap("OK");
        }
        // Chosen only after the message is closed and the board is at rest, since FindSwap throws
        // when it finds no pair.
        Swap(FindSwap(true));
        Settle();
    }
    ASSERT_TRUE(screen.WaitFor("Nie"));
    EXPECT_TRUE(screen.Shows("Koniec ruchów"));
    // A further move at 0 would count below zero and ask again.
    Swap(FindSwap(true));
    // Leaves time for a second question or a late deduction to show itself.
    StepFor(Seconds{2});
    EXPECT_EQ(Moves(), 0);
    const int points = Points();
    screen.Tap("Nie");
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.at(0).score, points);
    EXPECT_TRUE(results.at(0).asc);
    EXPECT_FALSE(game->IsActive());
}

TEST_F(CandyGameTest, LeavingByTheBackQuestionReportsNothingAndOpensTheHomeMenu) {
    Start();
    screen.Tap("Zakończ grę");
    screen.Tap("Tak");
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(Home().IsActive());
    EXPECT_FALSE(game->IsActive());
    EXPECT_TRUE(game->Board().Kinds().isEmpty());
}

TEST_F(CandyGameTest, KindsWhosePicturesCannotBeReadAreLeftOutAndOneKindIsNoGame) {
    WriteFile(ImageUtility::GetImagePath(Symbol(kWater).image, ImageSize::_150), "not a picture");
    Home().Disable();
    // Start is not used here, because the juice picture has to disappear after the request and
    // before any frame is stepped. With water unreadable as well, one of the three kinds is left.
    game->StartGame(5, [this](const GameResult& result) { results.append(result); });
    // Gone between the request and the read.
    ASSERT_TRUE(QFile::remove(ImageUtility::GetImagePath(Symbol(kJuice).image, ImageSize::_150)));
    ASSERT_TRUE(StepUntil([this] { return !results.isEmpty(); }));
    EXPECT_EQ(results.at(0).score, 0);
    EXPECT_FALSE(game->IsActive());
}

}  // namespace
}  // namespace ovra::test
