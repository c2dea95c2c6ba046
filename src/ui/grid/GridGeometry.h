#pragma once

#include <QSizeF>

namespace ovra {

/// The lowest and the highest count. The highest is never the smaller one.
struct CountRange {
    int lowest = 1;
    int highest = 1;

    bool operator==(const CountRange&) const = default;
};

/// How many cells fit a rectangle, and how big they are. The padding around the cells equals the gap between them.
struct GridGeometry {
    static constexpr CountRange kCols{2, 12};
    static constexpr CountRange kRows{1, 12};

    [[nodiscard]] int GetRowsForCols(int cols) const;
    [[nodiscard]] int GetColsForRows(int rows) const;
    /// The same estimates without the gaps and without limits; 0 where there is no room.
    [[nodiscard]] int GetRowsForColsAvg(int cols) const;
    [[nodiscard]] int GetColsForRowsAvg(int rows) const;
    /// The counts that keep a cell between the narrowest and the widest proportion.
    [[nodiscard]] CountRange GetRowsForColsMinMax(int cols) const;
    [[nodiscard]] CountRange GetColsForRowsMinMax(int rows) const;
    [[nodiscard]] QSizeF GetWH(int rows, int cols) const;

    /// The gap in pixels that is `percent` of a column's width.
    [[nodiscard]] int SpacingFor(int percent, int cols) const;
    [[nodiscard]] int GetSpacingPercentage(int cols) const;

    QSizeF size;
    int spacing = 0;
    /// A cell's width over its height.
    double narrowest = 0.7;
    double widest = 0.9;
};

/// The columns that a window shows of a grid that has `cols` in a landscape one. A portrait window shows fewer, in
/// proportion to its sides, so that its tiles are about as wide as in the same window turned; never fewer than a grid
/// may have, unless it was made with fewer.
[[nodiscard]] int ColumnsIn(QSizeF window, int cols);
/// The columns to keep for a grid that shows `shown` in that window and kept `kept` so far: `kept` itself while it
/// still gives `shown`, so that a portrait window's choice saved unchanged leaves the landscape one as it was.
[[nodiscard]] int ColumnsToKeep(QSizeF window, int shown, int kept);

}  // namespace ovra
