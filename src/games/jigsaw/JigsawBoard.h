#pragma once

#include <optional>
#include <vector>

#include <QPointF>

#include "games/GameDice.h"
#include "platform/FrameLoop.h"

namespace ovra {

/// The rules of the jigsaw, without a window: the deal, lifting and dropping pieces, the choice of a piece and then a
/// place (for a switch or a tap), the clock and the end. Rows count from the top of the board.
///
/// A game ends once: when every piece lies on its own cell, or when the time runs out. From then on the clock stands
/// and input is ignored.
class JigsawBoard {
public:
    static constexpr Seconds kMaxGameTime{360};
    /// Two taps on a placed piece within this real time send it back to the tray.
    static constexpr Seconds kDoubleTap{0.5};
    static constexpr int kMaxTilt = 10;
    /// How far a piece may lie off the middle of its place in the tray, as a share of the place.
    static constexpr double kJitter = 0.12;

    enum class State { Idle, Playing, Completed, TimedOut };

    struct Piece {
        /// The order of the deal: the picture's strips from the bottom, left to right.
        int id = 0;
        /// Where it belongs.
        int column = 0;
        int row = 0;
        /// The middle of where it was dealt in the tray, each from 0 to 1. The tray has `TraySide` places a side.
        QPointF dealt;
        /// The middle of where it lies in the tray now, on the same scale: where it was dealt, or where it was let go.
        QPointF at;
        /// Whole degrees, from -10 to 9.
        int tilt = 0;
        /// The cell it lies on.
        std::optional<int> cell;
    };

    struct Cell {
        int column = 0;
        int row = 0;
        std::optional<int> piece;
    };

    /// Deals a new game of `columns` x `rows` pieces, and starts the clock from 0.
    void Deal(int columns, int rows, GameDice& dice);
    /// Back to idle, with no pieces and no cells.
    void Clear();

    // A drag: lifting frees the piece's cell; a drop needs a lifted piece; the check follows the end of the drag.
    void BeginDrag(int piece);
    void DropOnCell(int cell);
    void DropOnTray();
    /// A piece let go over neither a cell nor the tray's drop area stays in the tray where it was let go (`letGo`,
    /// kept within the tray), loose and with its tilt.
    void EndDrag(std::optional<QPointF> letGo = std::nullopt);

    /// A tap or a switch on a piece. A second one within `kDoubleTap` on a placed piece sends it back; otherwise the
    /// piece becomes the chosen one (again a tap on the chosen piece lets go of it).
    void TapPiece(int piece, Seconds realNow);
    /// Puts the chosen piece on the cell and checks the board. Without a chosen piece it does nothing.
    void TapCell(int cell);

    /// Counts the scaled time of one frame. Ends the game when the limit is passed.
    void Step(Seconds elapsed);

    [[nodiscard]] State GetState() const { return state_; }
    [[nodiscard]] bool IsPlaying() const { return state_ == State::Playing; }
    [[nodiscard]] Seconds Elapsed() const { return elapsed_; }
    /// The whole seconds taken.
    [[nodiscard]] int WholeSeconds() const;
    [[nodiscard]] int Columns() const { return columns_; }
    [[nodiscard]] int Rows() const { return rows_; }
    [[nodiscard]] const std::vector<Piece>& Pieces() const { return pieces_; }
    [[nodiscard]] const std::vector<Cell>& Cells() const { return cells_; }
    [[nodiscard]] std::optional<int> Lifted() const { return lifted_; }
    [[nodiscard]] std::optional<int> Chosen() const { return chosen_; }
    [[nodiscard]] int CorrectCount() const;
    [[nodiscard]] int CellAt(int column, int row) const { return row * columns_ + column; }

    /// The places a side of the tray's square of places.
    [[nodiscard]] static int TraySide(int pieces);
    /// "mm:ss" of whole seconds; the minutes have at least two digits.
    [[nodiscard]] static QString ClockText(Seconds time);

private:
    [[nodiscard]] bool IsPiece(int piece) const;
    [[nodiscard]] bool IsCell(int cell) const;
    void Place(int piece, int cell);
    void SendBack(int piece);
    void Unplace(int piece);
    void Check();

    State state_ = State::Idle;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Piece> pieces_;
    std::vector<Cell> cells_;
    std::optional<int> lifted_;
    /// Whether the lifted piece has been dropped somewhere.
    bool dropped_ = false;
    std::optional<int> chosen_;
    Seconds elapsed_{};
    /// The real time of the last tap on each piece.
    std::vector<std::optional<Seconds>> lastTap_;
};

}  // namespace ovra
