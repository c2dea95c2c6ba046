#pragma once

#include <QList>

// Which entries a page or a scroll position shows, and which page numbers are offered. Pages count from 1.
namespace ovra {

/// Grid files store these numbers.
enum class PaginationStyle { nearPagesOnly, dots, last_n_first, scroll, none, scrollWithBar };

[[nodiscard]] constexpr bool IsScrollStyle(PaginationStyle style) {
    return style == PaginationStyle::scroll || style == PaginationStyle::scrollWithBar;
}

/// How many pages or lines of `each` entries hold `entries`.
[[nodiscard]] constexpr int GroupsOf(int each, int entries) {
    return (entries + each - 1) / each;
}

/// Stands among the page numbers for those that are left out.
inline constexpr int kHiddenPages = 0;

/// The page numbers to show in that style. None for a single page.
[[nodiscard]] QList<int> PageNumbers(PaginationStyle style, int page, int pages, int numsAtOnce);

/// The line to scroll to so that `line` shows: the further down the list it is, the further down the screen.
[[nodiscard]] int FirstLineShowing(int line, int lines, int linesPerScreen);

}  // namespace ovra
