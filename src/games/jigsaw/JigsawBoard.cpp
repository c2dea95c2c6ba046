/*
 * Runs a jigsaw as two lists linked by index: a piece stores its cell and the cell stores its
 * piece. Deal fills both lists and starts play; until then, input and time have no effect. Once
 * dealt, the links change in Place and Unplace, which keep the two sides in agreement. A drag ends
 * in EndDrag and a choice in TapCell, and both finish with Check, which completes the game. Step
 * ends it by time instead.
 */
#include "games/jigsaw/JigsawBoard.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QString>

namespace ovra {

void JigsawBoard::Deal(int columns, int rows, GameDice& dice) {
    Clear();
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    // Each piece gets a place of its own in the tray, a little off its centre, so that none hides another.
    const int count = columns_ * rows_;
    const int side = TraySide(count);
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 0);
    // Shuffles the places from the end down. The dice leave out their upper bound, so i + 1 lets a
    // place stay where it is and keeps the index in range.
    for (int i = count - 1; i > 0; --i) {
        std::swap(places[i], places[dice.Int(0, i + 1)]);
    }
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            const int slot = places[r * columns_ + c];
            // Cells are stored row by row from the top, so that a cell's index is what CellAt
            // gives. In a 2 x 2 game piece 0 gets row 1 and so belongs on cell 2, not on cell 0.
            cells_.push_back({.column = c, .row = r});
            // The deal walks the picture's strips from the bottom up, so the strip dealt in row r belongs in the
            // board's row rows - 1 - r from the top.
            const QPointF dealt{(slot % side + 0.5 + dice.Float(-kJitter, kJitter)) / side,
                                (slot / side + 0.5 + dice.Float(-kJitter, kJitter)) / side};
            pieces_.push_back({.id = r * columns_ + c,
                               .column = c,
                               .row = rows_ - 1 - r,
                               .dealt = dealt,
                               .at = dealt,
                               .tilt = dice.Int(-kMaxTilt, kMaxTilt)});
        }
    }
    lastTap_.assign(pieces_.size(), std::nullopt);
    state_ = State::Playing;
}

void JigsawBoard::Clear() {
    state_ = State::Idle;
    columns_ = rows_ = 0;
    pieces_.clear();
    cells_.clear();
    lastTap_.clear();
    lifted_.reset();
    dropped_ = false;
    chosen_.reset();
    elapsed_ = {};
}

void JigsawBoard::BeginDrag(int piece) {
    if (!IsPlaying() || !IsPiece(piece)) {
        return;
    }
    lifted_ = piece;
    dropped_ = false;
    chosen_.reset();
    // The cell is free from the moment of lifting, so a drag that ends nowhere leaves the piece in
    // the tray.
    Unplace(piece);
}

void JigsawBoard::DropOnCell(int cell) {
    // Only a piece that is being dragged can be dropped; a stray drop must not move the last one.
    if (!IsPlaying() || !lifted_ || !IsCell(cell)) {
        return;
    }
    Place(*lifted_, cell);
    dropped_ = true;
}

void JigsawBoard::DropOnTray() {
    if (IsPlaying() && lifted_) {
        SendBack(*lifted_);
        dropped_ = true;
    }
}

void JigsawBoard::EndDrag(std::optional<QPointF> letGo) {
    if (!lifted_) {
        return;
    }
    // A drop has settled the position already; without one, a point outside the tray is pulled to
    // its edge, as x 1.2 to 1.0.
    if (IsPlaying() && !dropped_ && letGo) {
        pieces_[*lifted_].at = {std::clamp(letGo->x(), 0.0, 1.0), std::clamp(letGo->y(), 0.0, 1.0)};
    }
    lifted_.reset();
    dropped_ = false;
    Check();
}

void JigsawBoard::TapPiece(int piece, Seconds realNow) {
    if (!IsPlaying() || !IsPiece(piece) || lifted_) {
        return;
    }
    const std::optional<Seconds> previous = std::exchange(lastTap_[piece], realNow);
    // The time is stored before this test, also for a loose piece. Two quick taps on a loose piece
    // therefore choose it and let go of it again.
    if (previous && realNow - *previous < kDoubleTap && pieces_[piece].cell) {
        SendBack(piece);
        chosen_.reset();
        return;
    }
    chosen_ = chosen_ == piece ? std::nullopt : std::optional<int>(piece);
}

void JigsawBoard::TapCell(int cell) {
    if (!IsPlaying() || !chosen_ || !IsCell(cell) || lifted_) {
        return;
    }
    const int piece = *std::exchange(chosen_, std::nullopt);
    Place(piece, cell);
    Check();
}

void JigsawBoard::Step(Seconds elapsed) {
    if (!IsPlaying()) {
        return;
    }
    elapsed_ += elapsed;
    if (elapsed_ > kMaxGameTime) {
        state_ = State::TimedOut;
        lifted_.reset();
        chosen_.reset();
    }
}

int JigsawBoard::WholeSeconds() const {
    return static_cast<int>(elapsed_.count());
}

int JigsawBoard::CorrectCount() const {
    int count = 0;
    for (const Piece& piece : pieces_) {
        if (piece.cell && cells_[*piece.cell].column == piece.column && cells_[*piece.cell].row == piece.row) {
            ++count;
        }
    }
    return count;
}

int JigsawBoard::TraySide(int pieces) {
    // Rounds up so that the square holds them all: 5 pieces need 3 places a side, 9 in total, of
    // which 4 stay empty.
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(pieces, 1)))));
}

QString JigsawBoard::ClockText(Seconds time) {
    const int seconds = std::max(0, static_cast<int>(time.count()));
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

bool JigsawBoard::IsPiece(int piece) const {
    return piece >= 0 && piece < static_cast<int>(pieces_.size());
}

bool JigsawBoard::IsCell(int cell) const {
    return cell >= 0 && cell < static_cast<int>(cells_.size());
}

void JigsawBoard::Place(int piece, int cell) {
    // Without this return the piece would find itself as the occupant and be sent back, losing its
    // tilt.
    if (pieces_[piece].cell == cell) {
        return;
    }
    // A piece that lay there goes back to where it was dealt.
    if (const std::optional<int> previous = cells_[cell].piece) {
        SendBack(*previous);
    }
    // Empties the cell the piece came from, as when a chosen piece moves from cell 0 to cell 3.
    Unplace(piece);
    pieces_[piece].cell = cell;
    cells_[cell].piece = piece;
}

void JigsawBoard::SendBack(int piece) {
    Unplace(piece);
    // Back in the tray it lies straight, where it was dealt.
    pieces_[piece].at = pieces_[piece].dealt;
    pieces_[piece].tilt = 0;
}

void JigsawBoard::Unplace(int piece) {
    if (const std::optional<int> cell = std::exchange(pieces_[piece].cell, std::nullopt)) {
        cells_[*cell].piece.reset();
    }
}

void JigsawBoard::Check() {
    if (IsPlaying() && CorrectCount() == static_cast<int>(pieces_.size())) {
        state_ = State::Completed;
        chosen_.reset();
    }
}

}  // namespace ovra
