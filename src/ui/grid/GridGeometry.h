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

}  // namespace ovra
