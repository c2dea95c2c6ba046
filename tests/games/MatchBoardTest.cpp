#include <gtest/gtest.h>

#include "games/match/MatchBoard.h"

namespace ovra::test {
namespace {

using match::Cell;
using match::Clear;
using match::MatchBoard;

/// Lines from the top, separated by "/": a letter is a kind, "." an empty cell.
MatchBoard Board(const QString& lines) {
    const QStringList rows = lines.split('/');
    MatchBoard board(static_cast<int>(rows.size()));
    for (int x = 0; x < rows.size(); ++x) {
        for (int y = 0; y < rows.at(x).size(); ++y) {
            const QChar c = rows.at(x).at(y);
            board.SetKind({x, y}, c == '.' ? match::kEmpty : c.unicode() - 'a');
        }
    }
    return board;
}

QString Lines(const MatchBoard& board) {
    QStringList rows;
    for (int x = 0; x < board.Size(); ++x) {
        QString row;
        for (int y = 0; y < board.Size(); ++y) {
            const int kind = board.Kind({x, y});
            row += kind == match::kEmpty ? QChar('.') : QChar('a' + kind);
        }
        rows.append(row);
    }
    return rows.join('/');
}

/// The vanishing tiles drawn as the board: "." stays, "n" normal, "l" line clear, "k" kind or square clear.
QString Marks(const MatchBoard& board, const QHash<Cell, match::Vanishing>& vanishing) {
    QStringList rows;
    for (int x = 0; x < board.Size(); ++x) {
        QString row;
        for (int y = 0; y < board.Size(); ++y) {
            const auto it = vanishing.find({x, y});
            row += it == vanishing.end()        ? '.'
                   : it->clear == Clear::Normal ? 'n'
                   : it->clear == Clear::Line   ? 'l'
                                                : 'k';
        }
        rows.append(row);
    }
    return rows.join('/');
}

RandomSource First() {
    return [](int) { return 0; };
}

TEST(MatchBoardTest, RunsFormGroupsByKindAndTheirShapesDecideWhatElseClears) {
    struct Case {
        const char* what;
        QString board;
        int points;
        QString marks;
    };
    const Case cases[] = {
        {"three in a line", "aaabc/bcbcd/cdcdb/dbdbc/bcbcd", 30, "nnn../...../...../...../....."},
        {"no run", "abcde/bcdea/cdeab/deabc/eabcd", 0, "...../...../...../...../....."},
        // The column of four takes the rest of its column too, each of those with 10 points more.
        {"four down", "abcde/acdeb/adebc/aebcd/bcdea", 50, "l..../l..../l..../l..../l...."},
        {"four along", "aaaab/bcdec/cdebd/debcb/ebcdc", 50, "lllll/...../...../...../....."},
        {"five along clears the kind", "aaaaa/bcdab/cdbcd/dbcdb/bcdbc", 60, "kkkkk/...k./...../...../....."},
        {"three and three sharing a corner", "abcbc/acbcb/aaacb/cbcbc/bcbcb", 90, "kkk../kkk../kkk../...../....."},
        {"two runs of one kind are one group", "aaabc/bcbcd/cdcdb/aaacb/bcbcd", 60, "nnn../...../...../nnn../....."},
    };
    for (const auto& [what, lines, points, marks] : cases) {
        const MatchBoard board = Board(lines);
        QList<Cell> removal;
        EXPECT_EQ(board.FindRuns(removal, 3), points > 0) << what;
        QHash<Cell, match::Vanishing> vanishing;
        EXPECT_EQ(board.ScoreGroups(removal, First(), vanishing), points) << what;
        EXPECT_EQ(Marks(board, vanishing), marks) << what;
    }
}

TEST(MatchBoardTest, ATileTakenByAnEarlierClearCountsAgainInItsOwnGroup) {
    // The row of four clears column 0 as well, which holds the other kind's run of three in its first cells.
    const MatchBoard board = Board("baaaa/bcdec/bdeca/cecdb/decbd");
    QList<Cell> removal;
    ASSERT_TRUE(board.FindRuns(removal, 3));
    QHash<Cell, match::Vanishing> vanishing;
    const int points = board.ScoreGroups(removal, First(), vanishing);
    // Four "a" (40) clear row 0's line: "b" at (0,0) with 10; then the three "b" (30), counted in full again.
    EXPECT_EQ(points, 40 + 10 + 30);
}

TEST(MatchBoardTest, TilesFallTowardsHigherXAndTheGapsFillFromAbove) {
    MatchBoard board = Board("abc/.b./c.a");
    const QList<Cell> fallen = board.Fall();
    EXPECT_EQ(Lines(board), ".../abc/cba");
    EXPECT_EQ(fallen.size(), 4);
    const QList<Cell> filled = board.FillGaps({3}, First());
    EXPECT_EQ(Lines(board), "ddd/abc/cba");
    EXPECT_EQ(filled.size(), 3);
}

TEST(MatchBoardTest, AMoveIsTheTileToMoveAndThoseItLinesUpWith) {
    struct Case {
        QString board;
        QList<Cell> hint;
    };
    const Case cases[] = {
        // Moving (1,1) right lines it up with (2,2) and (3,2).
        {"abca/cdad/bcdb/dadc", {{1, 1}, {2, 2}, {3, 2}}},
        {"abcd/cdab/abcd/cdab", {}},
    };
    for (const auto& [lines, hint] : cases) {
        const auto move = Board(lines).FindMove(3);
        EXPECT_EQ(move.has_value(), !hint.isEmpty()) << lines.toStdString();
        if (move) {
            QList<Cell> sorted = *move;
            std::ranges::sort(sorted);
            EXPECT_EQ(sorted, hint) << lines.toStdString();
        }
    }
}

}  // namespace
}  // namespace ovra::test
