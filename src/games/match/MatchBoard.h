#pragma once

#include <optional>

#include <QHash>
#include <QList>

#include "games/GameRandom.h"

namespace ovra::match {

/// A cell of the board: `x` is the line, from the top, and `y` the place in it. Tiles fall towards higher `x`.
struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
};

inline size_t qHash(Cell cell, size_t seed = 0) {
    return ::qHash(std::pair(cell.x, cell.y), seed);
}

/// How a vanishing tile is tinted: by the kind of clear that took it.
enum class Clear { Normal, Line, Kind };

/// A tile that is to vanish, and the points it shows.
struct Vanishing {
    Clear clear = Clear::Normal;
    int points = 0;

    bool operator==(const Vanishing&) const = default;
};

inline constexpr int kEmpty = -1;
inline constexpr int kPointsPerTile = 10;

/// The rules of match-three on a square board of symbol kinds, without any timing: runs, the groups they form and
/// what each clears, falling, refilling and the search for a move.
class MatchBoard {
public:
    /// The four neighbours, in the order in which a move is looked for.
    static constexpr std::array<Cell, 4> kChanges{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

    explicit MatchBoard(int size = 0) : size_(size), kinds_(size * size, kEmpty) {}

    [[nodiscard]] int Size() const { return size_; }
    [[nodiscard]] bool Contains(Cell cell) const;
    [[nodiscard]] int Kind(Cell cell) const { return kinds_.at(Index(cell)); }
    void SetKind(Cell cell, int kind) { kinds_[Index(cell)] = kind; }
    [[nodiscard]] int Index(Cell cell) const { return cell.x * size_ + cell.y; }
    [[nodiscard]] Cell CellAt(int index) const { return {index / size_, index % size_}; }
    [[nodiscard]] const QList<int>& Kinds() const { return kinds_; }
    [[nodiscard]] static bool AreNeighbours(Cell a, Cell b);

    /// Each cell a kind chosen at random, line by line.
    void Deal(const QList<int>& kinds, const RandomSource& random);

    /// Appends to `removal` every cell of a run of `rightAmount` or more equal tiles that it does not hold yet: the
    /// lines of constant x first, then those of constant y. Whether it holds anything then.
    bool FindRuns(QList<Cell>& removal, int rightAmount) const;

    /// Scores the groups of `removal`, largest first, and adds what their shapes clear. Returns the points, and
    /// fills `vanishing` with every tile that goes.
    int ScoreGroups(QList<Cell> removal, const RandomSource& random, QHash<Cell, Vanishing>& vanishing) const;

    /// Tiles fall into the empty cells below them, keeping their order; the cells that got a tile are returned.
    QList<Cell> Fall();
    /// Every empty cell gets a kind at random; the cells filled are returned.
    QList<Cell> FillGaps(const QList<int>& kinds, const RandomSource& random);

    /// A move that makes a run: the tile to move and those it would line up with. None when there is no move.
    [[nodiscard]] std::optional<QList<Cell>> FindMove(int rightAmount) const;

private:
    /// The largest group of cells of one kind (the first kind on a tie), by the kinds of `kinds`.
    [[nodiscard]] QList<Cell> LargestGroup(const QList<Cell>& cells, const QList<int>& kinds) const;
    /// The runs along one line, as `FindRuns` sees them.
    void RunsAlong(const QList<int>& kinds, bool constantX, int line, int rightAmount, QList<Cell>& found) const;
    int ApplyPattern(const QList<Cell>& group, const RandomSource& random, QHash<Cell, Vanishing>& vanishing) const;

    int size_ = 0;
    QList<int> kinds_;
};

}  // namespace ovra::match
