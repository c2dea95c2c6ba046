/*
 * Converts between a rectangle, its counts of rows and columns, and the size of a cell. The row
 * and column estimates divide the sides by a cell's proportion and bring the result into a range.
 * The two free functions translate a column count between a landscape window and a portrait one,
 * and the second searches for an inverse of the first.
 */
#include "ui/grid/GridGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ovra {
namespace {

constexpr CountRange kAnyCount{0, std::numeric_limits<int>::max()};

/// A rectangle without room gives infinities and no numbers at all; they end at a limit too.
int Within(double count, CountRange limits) {
    // A comparison with NaN is false and gives the lowest count. The upper limit is applied while
    // the count is still a double, because converting infinity to int is undefined.
    return count > limits.lowest ? static_cast<int>(std::min<double>(count, limits.highest)) : limits.lowest;
}

CountRange Between(double fewest, double most, CountRange limits) {
    const int lowest = Within(std::ceil(fewest), limits);
    // Rounding inwards can cross the ends: 2.1 to 2.7 becomes 3 and 2, and the highest is then
    // raised to 3.
    return {lowest, std::max(lowest, Within(std::floor(most), limits))};
}

}  // namespace

int GridGeometry::GetRowsForCols(int cols) const {
    // One column's share is a cell with one gap. With 1000 by 600, no gap and 5 columns it is 200
    // wide, so a row is 200 / 0.8 = 250 high and 2.4 rows round up to 3.
    const double rowHeight = (size.width() - spacing) / cols / std::midpoint(narrowest, widest);
    return Within(std::ceil((size.height() - spacing) / rowHeight), kRows);
}

int GridGeometry::GetColsForRows(int rows) const {
    const double columnWidth = (size.height() - spacing) / rows * std::midpoint(narrowest, widest);
    return Within(std::ceil((size.width() - spacing) / columnWidth), kCols);
}

int GridGeometry::GetRowsForColsAvg(int cols) const {
    const double rowHeight = (size.width() - 2 * spacing) / cols / std::midpoint(narrowest, widest);
    return rowHeight > 0 ? Within(std::ceil((size.height() - 2 * spacing) / rowHeight), kAnyCount) : 0;
}

int GridGeometry::GetColsForRowsAvg(int rows) const {
    const double columnWidth = (size.height() - 2 * spacing) / rows * std::midpoint(narrowest, widest);
    return columnWidth > 0 ? Within(std::ceil((size.width() - 2 * spacing) / columnWidth), kAnyCount) : 0;
}

CountRange GridGeometry::GetRowsForColsMinMax(int cols) const {
    // The number of rows if cells were square. Narrow cells are taller, so `narrowest` gives the
    // fewest rows; for columns the division swaps the two.
    const double squares = (size.height() - 2 * spacing) / ((size.width() - 2 * spacing) / cols);
    return Between(squares * narrowest, squares * widest, kRows);
}

CountRange GridGeometry::GetColsForRowsMinMax(int rows) const {
    const double squares = (size.width() - 2 * spacing) / ((size.height() - 2 * spacing) / rows);
    return Between(squares / widest, squares / narrowest, kCols);
}

QSizeF GridGeometry::GetWH(int rows, int cols) const {
    // Across 1000 pixels with a gap of 10, 5 columns are 990 / 5 - 10 = 188 wide: 5 cells and 6
    // gaps fill the width. A tiny rectangle gives negative sizes.
    return {(size.width() - spacing) / cols - spacing, (size.height() - spacing) / rows - spacing};
}

int GridGeometry::SpacingFor(int percent, int cols) const {
    return std::max(0, static_cast<int>(size.width() / cols * percent / 100));
}

int GridGeometry::GetSpacingPercentage(int cols) const {
    // Both directions cut off fractions, so a share may come back smaller: 5 percent of 1000 / 7
    // is 7 pixels, which reads as 4 percent.
    return size.width() < 1 ? 0 : static_cast<int>(spacing * 100 / (size.width() / cols));
}

int ColumnsIn(QSizeF window, int cols) {
    if (window.width() >= window.height() || window.isEmpty() || cols <= GridGeometry::kCols.lowest) {
        return cols;
    }
    // In a 600 by 1000 window 8 columns become 4.8, rounded to 5.
    const auto narrowed = static_cast<int>(std::lround(cols * window.width() / window.height()));
    return std::max(GridGeometry::kCols.lowest, narrowed);
}

int ColumnsToKeep(QSizeF window, int shown, int kept) {
    if (ColumnsIn(window, kept) == shown) {
        return kept;
    }
    // Fewer kept never show more, so the counts that give `shown` lie side by side. The window's proportion points
    // at one of them, or next to them.
    const double share = window.width() < window.height() && !window.isEmpty() ? window.width() / window.height() : 1;
    int cols = std::clamp(static_cast<int>(std::lround(shown / share)), 1, GridGeometry::kCols.highest);
    // Rounding and the lower limit can put the first guess beside the target. For 1 shown at 600
    // by 1000 it is 2, which shows 2, so the search steps down to 1.
    while (cols > 1 && ColumnsIn(window, cols) > shown) {
        --cols;
    }
    while (cols < GridGeometry::kCols.highest && ColumnsIn(window, cols) < shown) {
        ++cols;
    }
    return cols;
}

}  // namespace ovra
