#include <set>

#include <gmock/gmock.h>

#include "games/jigsaw/JigsawBoard.h"

namespace ovra::test {
namespace {

using State = JigsawBoard::State;

// Puts every piece on its own cell by drag and drop.
void Solve(JigsawBoard& board, int leaveOut = -1) {
    for (const JigsawBoard::Piece& piece : std::vector(board.Pieces())) {
        if (piece.id == leaveOut) {
            continue;
        }
        board.BeginDrag(piece.id);
        board.DropOnCell(board.CellAt(piece.column, piece.row));
        board.EndDrag();
    }
}

TEST(JigsawBoardTest, TheDealCutsTheLevelIntoSquaresAndTheFirstStripBelongsAtTheBottom) {
    GameDice dice(7);
    for (const int level : {2, 3, 4}) {
        JigsawBoard board;
        board.Deal(level, level, dice);
        ASSERT_EQ(board.Pieces().size(), static_cast<size_t>(level * level));
        ASSERT_EQ(board.Cells().size(), static_cast<size_t>(level * level));
        // Each piece lies in a place of its own in the tray, so that none hides another.
        const int side = JigsawBoard::TraySide(level * level);
        std::set<std::pair<int, int>> places;
        for (const JigsawBoard::Piece& piece : board.Pieces()) {
            EXPECT_GE(piece.tilt, -10);
            EXPECT_LE(piece.tilt, 9);
            places.insert({static_cast<int>(piece.dealt.x() * side), static_cast<int>(piece.dealt.y() * side)});
            EXPECT_FALSE(piece.cell);
        }
        EXPECT_EQ(places.size(), static_cast<size_t>(level * level));
        EXPECT_LT(std::ranges::max(places).first, side);
        // The pieces are dealt from the picture's bottom strip, left to right.
        EXPECT_EQ(board.Pieces()[0].column, 0);
        EXPECT_EQ(board.Pieces()[0].row, level - 1);
        EXPECT_EQ(board.Pieces().back().row, 0);
        EXPECT_EQ(board.Pieces().back().column, level - 1);
        EXPECT_EQ(board.GetState(), State::Playing);
    }
}

TEST(JigsawBoardTest, AGameCompletesOnTheLastCorrectDropAndThenIgnoresInputAndTime) {
    GameDice dice(1);
    JigsawBoard board;
    board.Deal(3, 3, dice);
    board.Step(Seconds{59.9});
    Solve(board, 4);
    EXPECT_EQ(board.GetState(), State::Playing);
    EXPECT_EQ(board.CorrectCount(), 8);

    // The last piece: lifting frees nothing, the check waits for the end of the drag.
    const JigsawBoard::Piece last = board.Pieces()[4];
    board.BeginDrag(4);
    board.DropOnCell(board.CellAt(last.column, last.row));
    EXPECT_EQ(board.GetState(), State::Playing);
    board.EndDrag();
    EXPECT_EQ(board.GetState(), State::Completed);
    EXPECT_EQ(board.WholeSeconds(), 59);

    // The clock stands and a further drag cannot start a second ending.
    board.Step(Seconds{5});
    EXPECT_EQ(board.WholeSeconds(), 59);
    board.BeginDrag(0);
    EXPECT_FALSE(board.Lifted());
    EXPECT_EQ(board.CorrectCount(), 9);
}

TEST(JigsawBoardTest, DropsMovePiecesBetweenCellsAndTheTray) {
    GameDice dice(3);
    JigsawBoard board;
    board.Deal(2, 2, dice);

    // A drop with nothing lifted moves nothing, not even the piece dragged last.
    board.BeginDrag(0);
    board.DropOnCell(0);
    board.EndDrag();
    board.DropOnCell(3);
    EXPECT_EQ(board.Pieces()[0].cell, 0);
    EXPECT_FALSE(board.Cells()[3].piece);

    // A piece dropped on an occupied cell sends the one that lay there back, straight.
    board.BeginDrag(1);
    board.DropOnCell(0);
    board.EndDrag();
    EXPECT_EQ(board.Cells()[0].piece, 1);
    EXPECT_FALSE(board.Pieces()[0].cell);
    EXPECT_EQ(board.Pieces()[0].tilt, 0);

    // Lifting a placed piece frees its cell at once; the tray takes it back.
    board.BeginDrag(1);
    EXPECT_FALSE(board.Cells()[0].piece);
    board.DropOnTray();
    board.EndDrag(QPointF(0.9, 0.9));
    EXPECT_FALSE(board.Pieces()[1].cell);
    EXPECT_EQ(board.Pieces()[1].at, board.Pieces()[1].dealt);
    EXPECT_EQ(board.CorrectCount(), 0);

    // Let go over nothing, a piece stays where it was let go, kept within the tray, tilted as it was; sent back to
    // the tray later, it lies where it was dealt again.
    const int tilt = board.Pieces()[2].tilt;
    board.BeginDrag(2);
    board.EndDrag(QPointF(0.25, 1.4));
    EXPECT_FALSE(board.Pieces()[2].cell);
    EXPECT_EQ(board.Pieces()[2].at, QPointF(0.25, 1.0));
    EXPECT_EQ(board.Pieces()[2].tilt, tilt);
    board.BeginDrag(2);
    board.DropOnCell(1);
    board.EndDrag(QPointF(0.5, 0.5));
    EXPECT_EQ(board.Pieces()[2].at, QPointF(0.25, 1.0));
    board.BeginDrag(2);
    board.DropOnTray();
    board.EndDrag(QPointF(0.5, 0.5));
    EXPECT_EQ(board.Pieces()[2].at, board.Pieces()[2].dealt);
}

TEST(JigsawBoardTest, APieceThenAPlaceMovesItAndADoubleTapSendsAPlacedPieceBack) {
    GameDice dice(5);
    JigsawBoard board;
    board.Deal(2, 2, dice);
    const Seconds t{10};

    board.TapCell(2);  // nothing is chosen yet
    EXPECT_FALSE(board.Cells()[2].piece);
    board.TapPiece(3, t);
    EXPECT_EQ(board.Chosen(), 3);
    board.TapCell(2);
    EXPECT_EQ(board.Cells()[2].piece, 3);
    EXPECT_FALSE(board.Chosen());

    struct Case {
        int piece;
        Seconds gap;
        bool sentBack;
    };
    board.TapPiece(1, t);  // a loose piece: two quick taps choose and let go, nothing more
    board.TapPiece(1, t + Seconds{0.2});
    EXPECT_FALSE(board.Chosen());
    for (const auto& [piece, gap, sentBack] : {Case{3, Seconds{0.7}, false}, Case{3, Seconds{0.4}, true}}) {
        board.TapPiece(piece, t + Seconds{1});
        board.TapPiece(piece, t + Seconds{1} + gap);
        EXPECT_EQ(!board.Pieces()[piece].cell, sentBack) << gap.count();
    }
}

TEST(JigsawBoardTest, TheLimitEndsTheGameAsTimedOutAndTheClockTextHasMinutesAndSeconds) {
    GameDice dice(2);
    JigsawBoard board;
    board.Deal(2, 2, dice);
    board.Step(Seconds{359.95});
    EXPECT_EQ(board.GetState(), State::Playing);
    board.Step(Seconds{0.1});
    EXPECT_EQ(board.GetState(), State::TimedOut);
    Solve(board);
    EXPECT_EQ(board.GetState(), State::TimedOut);

    for (const auto& [time, text] : {std::pair{0.0, "00:00"}, {75.4, "01:15"}, {3600.0, "60:00"}, {59.99, "00:59"}}) {
        EXPECT_EQ(JigsawBoard::ClockText(Seconds{time}), text);
    }
}

}  // namespace
}  // namespace ovra::test
