/*
 * Works out page and cell sizes in pixels from a fixed page height, and from them the picture
 * level to print with.
 */
#include "imaging/print/PrintLayout.h"

#include <algorithm>

#include <QtMath>

namespace ovra {
namespace {

constexpr double kAspectHorizontal = 1.414286;
constexpr double kAspectVertical = 0.7070705;

double PageWidth(bool horizontal) {
    return PrintLayout::kPixels * (horizontal ? kAspectHorizontal : kAspectVertical);
}

}  // namespace

QSize PrintLayout::PageSize() const {
    return {qCeil(PageWidth(horizontal)), kPixels};
}

double PrintLayout::ShorterCellSide() const {
    // At 5 by 5, horizontal: 720 / 5 = 144 against 1018.29 / 5 = 203.66, so 144.
    return std::min(static_cast<double>(kPixels) / rows, PageWidth(horizontal) / cols);
}

ImageSize PrintLayout::Level() const {
    const double side = ShorterCellSide();
    // Distances are cut to whole pixels before they are compared; on a tie the first level in
    // `kImageSizes` wins.
    return std::ranges::min(kImageSizes, {},
                            [side](ImageSize level) { return static_cast<int>(qAbs(PixelsOf(level) - side)); });
}

}  // namespace ovra
