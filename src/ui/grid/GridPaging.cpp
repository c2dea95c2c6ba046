/*
 * Works out which page numbers a pager offers and how far a list is scrolled, as plain arithmetic
 * without any state.
 */
#include "ui/grid/GridPaging.h"

#include <algorithm>
#include <cmath>

namespace ovra {
namespace {

struct Window {
    int first;
    int last;
};

Window WindowAround(int page, int pages, int numsAtOnce) {
    // Page 5 of 20 with 5 numbers gives 3 to 7. Near an edge the window slides instead of
    // shrinking: page 19 gives 16 to 20.
    const int first = page - numsAtOnce / 2;
    const int last = first < 1 ? numsAtOnce : page + numsAtOnce / 2;
    return last > pages ? Window{std::max(pages - numsAtOnce + 1, 1), pages} : Window{std::max(first, 1), last};
}

}  // namespace

QList<int> PageNumbers(PaginationStyle style, int page, int pages, int numsAtOnce) {
    if (pages < 2 || style == PaginationStyle::none || IsScrollStyle(style)) {
        return {};
    }
    auto [first, last] = WindowAround(page, pages, numsAtOnce);
    const bool hiddenBefore = first > 1;
    const bool hiddenAfter = last < pages;
    const bool showsEnds = style == PaginationStyle::last_n_first;
    // Each side that hides pages gives up one number to make room for the end page: 3 to 7 of 20
    // becomes 1, 4, 5, 6, 20.
    if (showsEnds) {
        first = hiddenBefore ? std::min(first + 1, last) : first;
        last = hiddenAfter ? std::max(last - 1, first) : last;
    }

    QList<int> numbers;
    for (int number = first; number <= last; ++number) {
        numbers.append(number);
    }
    if (style != PaginationStyle::nearPagesOnly) {
        if (hiddenBefore) {
            numbers.prepend(showsEnds ? 1 : kHiddenPages);
        }
        if (hiddenAfter) {
            numbers.append(showsEnds ? pages : kHiddenPages);
        }
    }
    return numbers;
}

int FirstLineShowing(int line, int lines, int linesPerScreen) {
    if (lines <= linesPerScreen) {
        return 0;
    }
    const double part = static_cast<double>(line) / (lines - 1);
    return static_cast<int>(std::lround(part * (lines - linesPerScreen)));
}

}  // namespace ovra
