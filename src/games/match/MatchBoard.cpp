/*
 * Works out the rules of match-three on a square of kinds, where x counts rows downwards and y
 * counts columns. FindRuns collects the cells in runs and ScoreGroups turns them into points and a
 * set of vanishing cells; once the caller has emptied those, Fall and FillGaps close the gaps.
 * FindMove tries swaps on copies with the same run search. Scoring and searching leave the board
 * as it is.
 */
#include "games/match/MatchBoard.h"

#include <algorithm>

#include <QSet>

namespace ovra::match {
namespace {

using Shape = std::initializer_list<Cell>;

// Offsets from the upper left corner of the box around a group: five cells down a column, or five
// along a row.
constexpr std::array<Shape, 2> kStraightFive{{
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
}};

// Checked in this order.
constexpr std::array<Shape, 8> kCorners{{
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}},
    {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}},
    {{2, 0}, {2, 1}, {2, 2}, {1, 0}, {0, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 1}},
    {{2, 0}, {2, 1}, {2, 2}, {1, 1}, {0, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}},
    {{0, 2}, {1, 2}, {2, 2}, {1, 1}, {1, 0}},
}};

// Further cells do no harm, so six in a row also pass as a straight five.
bool ContainsShape(const QSet<Cell>& shape, Shape pattern) {
    return std::ranges::all_of(pattern, [&shape](Cell cell) { return shape.contains(cell); });
}

}  // namespace

bool MatchBoard::Contains(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size_ && cell.y < size_;
}

bool MatchBoard::AreNeighbours(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

void MatchBoard::Deal(const QList<int>& kinds, const RandomSource& random) {
    for (int x = 0; x < size_; ++x) {
        for (int y = 0; y < size_; ++y) {
            SetKind({x, y}, kinds.isEmpty() ? kEmpty : kinds.at(random(kinds.size())));
        }
    }
}

// Takes the kinds as an argument so that FindMove can search a board with two tiles exchanged. A
// cell where two runs cross is added once.
void MatchBoard::RunsAlong(const QList<int>& kinds, bool constantX, int line, int rightAmount,
                           QList<Cell>& found) const {
    QList<Cell> run;
    for (int i = 0; i < size_; ++i) {
        const Cell cell = constantX ? Cell{line, i} : Cell{i, line};
        const int kind = kinds.at(Index(cell));
        if (run.isEmpty() || kinds.at(Index(run.last())) != kind) {
            run = {cell};
        } else {
            run.append(cell);
        }
        // An empty stretch is no run.
        if (kind != kEmpty && run.size() >= rightAmount) {
            // With rightAmount 3, a run of four adds three cells at its third and only the new one
            // at its fourth.
            for (const Cell member : run) {
                if (!found.contains(member)) {
                    found.append(member);
                }
            }
        }
    }
}

bool MatchBoard::FindRuns(QList<Cell>& removal, int rightAmount) const {
    for (const bool constantX : {true, false}) {
        for (int line = 0; line < size_; ++line) {
            RunsAlong(kinds_, constantX, line, rightAmount, removal);
        }
    }
    return !removal.isEmpty();
}

// Groups by kind alone, not by touch: two separate runs of three of one kind make a group of six.
// QHash has no fixed order, so order keeps the kinds as they were met, and the first one wins a
// tie.
QList<Cell> MatchBoard::LargestGroup(const QList<Cell>& cells, const QList<int>& kinds) const {
    QList<int> order;
    QHash<int, QList<Cell>> groups;
    for (const Cell cell : cells) {
        const int kind = kinds.at(Index(cell));
        if (!groups.contains(kind)) {
            order.append(kind);
        }
        groups[kind].append(cell);
    }
    QList<Cell> largest;
    for (const int kind : order) {
        if (groups.value(kind).size() > largest.size()) {
            largest = groups.value(kind);
        }
    }
    return largest;
}

// Each pass takes out at least one cell, so the loop ends. The groups share vanishing, so a later
// bonus does not pay again for an extra tile that is already going.
int MatchBoard::ScoreGroups(QList<Cell> removal, const RandomSource& random, QHash<Cell, Vanishing>& vanishing) const {
    int points = 0;
    while (!removal.isEmpty()) {
        const QList<Cell> group = LargestGroup(removal, kinds_);
        points += ApplyPattern(group, random, vanishing);
        removal.removeIf([&group](Cell cell) { return group.contains(cell); });
    }
    return points;
}

int MatchBoard::ApplyPattern(const QList<Cell>& group, const RandomSource& random,
                             QHash<Cell, Vanishing>& vanishing) const {
    // Pays for the whole group at once. vanish must therefore enter the group before clearWhere
    // runs, which pays for cells not yet in vanishing.
    int points = kPointsPerTile * group.size();
    const auto vanish = [&vanishing](const QList<Cell>& cells, Clear clear) {
        for (const Cell cell : cells) {
            vanishing[cell] = {clear, kPointsPerTile};
        }
    };
    // The extra tiles of a clear, skipping those that go already.
    const auto clearWhere = [&](const std::function<bool(Cell)>& taken, Clear clear) {
        for (int index = 0; index < kinds_.size(); ++index) {
            const Cell cell = CellAt(index);
            if (taken(cell) && !vanishing.contains(cell)) {
                vanishing[cell] = {clear, kPointsPerTile};
                points += kPointsPerTile;
            }
        }
    };

    if (group.size() < 4) {
        vanish(group, Clear::Normal);
        return points;
    }
    if (group.size() == 4) {
        vanish(group, Clear::Line);
        const Cell chosen = group.at(random(group.size()));
        // Equal x means a run along a row, and the bonus takes the rest of that row. On a board of
        // 5, a run of four adds at most one tile.
        const bool alongX = group.at(0).x == group.at(1).x;
        clearWhere([&](Cell cell) { return alongX ? cell.x == chosen.x : cell.y == chosen.y; }, Clear::Line);
        return points;
    }

    vanish(group, Clear::Kind);
    // Cells (1,2), (1,3), (1,4), (2,2) and (3,2) give the corner (1,2) and the offsets (0,0),
    // (0,1), (0,2), (1,0) and (2,0), the second of kCorners. The bonus then covers x 1 to 3 and y
    // 2 to 4.
    Cell corner{group.at(0)};
    for (const Cell cell : group) {
        corner = {std::min(corner.x, cell.x), std::min(corner.y, cell.y)};
    }
    QSet<Cell> shape;
    for (const Cell cell : group) {
        shape.insert({cell.x - corner.x, cell.y - corner.y});
    }
    if (std::ranges::any_of(kStraightFive, [&shape](Shape line) { return ContainsShape(shape, line); })) {
        const int kind = Kind(group.at(0));
        clearWhere([&](Cell cell) { return Kind(cell) == kind; }, Clear::Kind);
    } else if (std::ranges::any_of(kCorners, [&shape](Shape corners) { return ContainsShape(shape, corners); })) {
        clearWhere(
            [&](Cell cell) {
                return cell.x >= corner.x && cell.y >= corner.y && cell.x <= corner.x + 2 && cell.y <= corner.y + 2;
            },
            Clear::Kind);
    } else {
        // No listed shape, so no bonus, and the mark set above is replaced.
        vanish(group, Clear::Normal);
    }
    return points;
}

// Works up each column from the bottom and brings down the nearest tile above a gap, so tiles keep
// their order. With A at x 0 and B at x 2 of five, B lands at 4 and A at 3.
QList<Cell> MatchBoard::Fall() {
    QList<Cell> moved;
    for (int y = 0; y < size_; ++y) {
        for (int x = size_ - 1; x >= 0; --x) {
            if (Kind({x, y}) != kEmpty) {
                continue;
            }
            for (int above = x - 1; above >= 0; --above) {
                if (Kind({above, y}) != kEmpty) {
                    SetKind({x, y}, Kind({above, y}));
                    SetKind({above, y}, kEmpty);
                    moved.append({x, y});
                    break;
                }
            }
        }
    }
    return moved;
}

QList<Cell> MatchBoard::FillGaps(const QList<int>& kinds, const RandomSource& random) {
    QList<Cell> filled;
    if (kinds.isEmpty()) {
        return filled;
    }
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            if (Kind({x, y}) == kEmpty) {
                SetKind({x, y}, kinds.at(random(kinds.size())));
                filled.append({x, y});
            }
        }
    }
    return filled;
}

// Expects a board without runs, as one already there would pass for the result of a swap. Returns
// the first move found, not the best.
std::optional<QList<Cell>> MatchBoard::FindMove(int rightAmount) const {
    for (int index = 0; index < kinds_.size(); ++index) {
        const Cell cell = CellAt(index);
        for (const Cell change : kChanges) {
            const Cell other{cell.x + change.x, cell.y + change.y};
            if (!Contains(other)) {
                continue;
            }
            QList<int> swapped = kinds_;
            std::swap(swapped[Index(cell)], swapped[Index(other)]);
            for (const bool constantX : {true, false}) {
                for (int line = 0; line < size_; ++line) {
                    QList<Cell> found;
                    RunsAlong(swapped, constantX, line, rightAmount, found);
                    if (!found.isEmpty()) {
                        for (const Cell moved : {cell, other}) {
                            if (!found.contains(moved)) {
                                found.append(moved);
                            }
                        }
                        // Grouped by the kinds before the swap, to point at the tiles where they
                        // lie now. With one kind at (0,0), (0,1) and (1,2), swapping (0,2) and
                        // (1,2) makes a run; found holds all four cells, and the group leaves out
                        // (0,2).
                        return LargestGroup(found, kinds_);
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace ovra::match
