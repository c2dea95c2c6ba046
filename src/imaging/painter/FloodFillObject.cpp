#include "imaging/painter/FloodFillObject.h"

#include <vector>

namespace ovra {
namespace {

constexpr QRgb kRgb = 0x00FFFFFF;

}  // namespace

FloodFillObject::FloodFillObject(QImage picture)
    : picture_(std::move(picture).convertToFormat(QImage::Format_ARGB32)) {}

bool FloodFillObject::Fill(QPointF seed, QRgb newColor) {
    // Checked before the conversion, which is undefined for NaN and for what lies beyond an int. Written so that NaN
    // fails it. Truncated toward zero afterwards, so that -0.5 is column 0 and still inside.
    const bool inside = seed.x() > -1 && seed.y() > -1 && seed.x() < picture_.width() && seed.y() < picture_.height();
    if (!inside) {
        return false;
    }
    const int x = static_cast<int>(seed.x());
    const int y = static_cast<int>(seed.y());
    const QRgb oldColor = picture_.pixel(x, y);
    // Where the colour keeps its red, green and blue, painted pixels still match, and only flags end the fill.
    if (((oldColor ^ newColor) & kRgb) == 0) {
        Spread<true>(x, y, oldColor, newColor);
    } else {
        Spread<false>(x, y, oldColor, newColor);
    }
    return true;
}

template <bool kMarked>
void FloodFillObject::Spread(int x, int y, QRgb oldColor, QRgb newColor) {
    const int width = picture_.width();
    const int height = picture_.height();
    const auto stride = static_cast<std::size_t>(picture_.bytesPerLine()) / sizeof(QRgb);
    QRgb* pixels = reinterpret_cast<QRgb*>(picture_.bits());
    std::vector<bool> painted;
    if constexpr (kMarked) {
        painted.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    const QRgb old = oldColor & kRgb;
    const auto matches = [&](const QRgb* line, int row, int column) {
        if constexpr (kMarked) {
            if (painted[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(column)]) {
                return false;
            }
        }
        return (line[column] & kRgb) == old;
    };

    std::vector<QPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const QPoint at = seeds.back();
        seeds.pop_back();
        QRgb* line = pixels + static_cast<std::size_t>(at.y()) * stride;
        if (!matches(line, at.y(), at.x())) {
            continue;
        }
        int left = at.x();
        while (left > 0 && matches(line, at.y(), left - 1)) {
            --left;
        }
        int right = at.x();
        while (right + 1 < width && matches(line, at.y(), right + 1)) {
            ++right;
        }
        for (int column = left; column <= right; ++column) {
            line[column] = newColor;
            if constexpr (kMarked) {
                painted[static_cast<std::size_t>(at.y()) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(column)] = true;
            }
        }
        // One seed for each run of matching pixels above and below the span.
        for (const int row : {at.y() - 1, at.y() + 1}) {
            if (row < 0 || row >= height) {
                continue;
            }
            const QRgb* next = pixels + static_cast<std::size_t>(row) * stride;
            bool inRun = false;
            for (int column = left; column <= right; ++column) {
                const bool match = matches(next, row, column);
                if (match && !inRun) {
                    seeds.emplace_back(column, row);
                }
                inRun = match;
            }
        }
    }
}

}  // namespace ovra
