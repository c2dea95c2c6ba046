#pragma once

#include <QSize>

#include "data/images/ImageSize.h"

namespace ovra {

/// How entries are divided among pages in the proportions of A4.
struct PrintLayout {
    /// The height of a page's picture, whichever way the page is turned.
    static constexpr int kPixels = 720;
    static constexpr int kMostCellsInLine = 10;

    int cols = 5;
    int rows = 5;
    bool horizontal = true;

    [[nodiscard]] int PerPage() const { return cols * rows; }
    [[nodiscard]] int Pages(qsizetype entries) const { return static_cast<int>((entries + PerPage() - 1) / PerPage()); }
    [[nodiscard]] QSize PageSize() const;
    [[nodiscard]] double ShorterCellSide() const;
    /// The picture level nearest to a cell's shorter side; the smaller of two that are as near.
    [[nodiscard]] ImageSize Level() const;
};

}  // namespace ovra
