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

ImageSize PrintLayout::Level() const {
    const double side = std::min(static_cast<double>(kPixels) / rows, PageWidth(horizontal) / cols);
    return std::ranges::min(kImageSizes, {},
                            [side](ImageSize level) { return static_cast<int>(qAbs(PixelsOf(level) - side)); });
}

}  // namespace ovra
