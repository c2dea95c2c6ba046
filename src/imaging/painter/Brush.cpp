/*
 * Builds the round mask of the brush and draws a stroke with it, pixel by pixel, into a 32-bit
 * picture. A segment is stamped with the whole disc at both ends, which rounds them, and its body
 * is filled by laying only the mask's central line at one step after another along the longer
 * axis. Everything written passes through PutPixel, which clips to the picture, skips what this
 * stroke has already written and widens the rectangle of changes.
 */
#include "imaging/painter/Brush.h"

#include <cmath>

namespace ovra {
namespace {

/// Above this mask width the stroke's body is laid across it, so that thick strokes keep their width on diagonals.
constexpr int kWidestAxisAligned = 20;

}  // namespace

const std::array<Brush::Choice, 5> Brush::kChoices{{
    {"Bardzo cienki", 1},
    {"Cienki", 3},
    {"Średni", 6},
    {"Gruby", 12},
    {"Bardzo gruby", 16},
}};

void Brush::ChangeSize(int size) {
    size_ = std::max(size, 0);
    if (size_ == 0) {
        width_ = 1;
        half_ = 0;
        mask_.assign(1, 1);
        return;
    }
    // Row and column 0 stay empty, so that the disc is centred on cell (size + 1, size + 1).
    width_ = 2 * size_ + 2;
    half_ = size_ + 1;
    mask_.assign(static_cast<std::size_t>(width_ * width_), 0);
    for (int v = 0; v < width_; ++v) {
        for (int u = 0; u < width_; ++u) {
            // A size of 1 gives width 4 and centre 2: cells 1 to 3 lie within distance 1 only
            // along the axes, so the disc is a plus of five pixels.
            const double du = half_ - u;
            const double dv = half_ - v;
            mask_[static_cast<std::size_t>(v * width_ + u)] = std::sqrt(du * du + dv * dv) <= size_ ? 1 : 0;
        }
    }
}

QString Brush::SizeText() const {
    return QString("%1 px").arg(Diameter());
}

// The picture and the brush are held by reference and must outlive the stroke. The table of
// written pixels is sized once, so the picture must keep its size until the stroke ends.
PenStroke::PenStroke(QImage& picture, const Brush& brush, QRgb colour)
    : picture_(picture),
      brush_(brush),
      colour_(colour),
      table_(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height())) {}

void PenStroke::DrawPoint(int x, int y) {
    const int h = brush_.Half();
    for (int v = 0; v < brush_.Width(); ++v) {
        for (int u = 0; u < brush_.Width(); ++u) {
            if (brush_.Cell(u, v)) {
                PutPixel(x + u - h, y + v - h);
            }
        }
    }
}

void PenStroke::DrawLineOnTexture(QPointF start, QPointF end) {
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    const double length = std::hypot(dx, dy);
    const bool rotated = brush_.Width() > kWidestAxisAligned;
    const QPointF across = length > 0 ? QPointF(-dy / length, dx / length) : QPointF(1, 0);
    const auto floored = [](double value) { return static_cast<int>(std::floor(value)); };

    // The longer axis is walked, so no gap opens between steps, and its ends are put in ascending
    // order for the loop. From (2.5, 1) to (6.5, 3), k runs from 3 to 6 and y is 1, 1, 2, 2.
    if (std::abs(dx) > std::abs(dy)) {
        const QPointF a = start.x() < end.x() ? start : end;
        const QPointF b = start.x() < end.x() ? end : start;
        DrawPoint(floored(a.x()), floored(a.y()));
        DrawPoint(floored(b.x()), floored(b.y()));
        for (int k = floored(a.x()) + 1; k < b.x(); ++k) {
            const int y = floored(a.y() + (b.y() - a.y()) * (k - a.x()) / (b.x() - a.x()));
            rotated ? DrawRotatedLine(k, y, across) : DrawVerticalLine(k, y);
        }
    } else if (dy != 0) {
        const QPointF a = start.y() < end.y() ? start : end;
        const QPointF b = start.y() < end.y() ? end : start;
        DrawPoint(floored(a.x()), floored(a.y()));
        DrawPoint(floored(b.x()), floored(b.y()));
        for (int k = floored(a.y()) + 1; k < b.y(); ++k) {
            const int x = floored(a.x() + (b.x() - a.x()) * (k - a.y()) / (b.y() - a.y()));
            rotated ? DrawRotatedLine(x, k, across) : DrawHorizontalLine(x, k);
        }
    } else {
        DrawPoint(static_cast<int>(start.x()), static_cast<int>(start.y()));
    }
}

void PenStroke::DrawVerticalLine(int x, int y) {
    const int h = brush_.Half();
    for (int i = 0; i < brush_.Width(); ++i) {
        if (brush_.Cell(h, i)) {
            PutPixel(x, y + i - h);
        }
    }
}

void PenStroke::DrawHorizontalLine(int x, int y) {
    const int h = brush_.Half();
    for (int i = 0; i < brush_.Width(); ++i) {
        if (brush_.Cell(i, h)) {
            PutPixel(x + i - h, y);
        }
    }
}

void PenStroke::DrawRotatedLine(int x, int y, QPointF across) {
    static constexpr std::array<QPoint, 7> kNeighbours{{{0, 0}, {1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}}};
    const int h = brush_.Half();
    for (int i = 0; i < brush_.Width(); ++i) {
        if (brush_.Cell(i, h)) {
            // The vector has length 1, so i - h steps one pixel at a time from the centre to both
            // sides. For a stroke along (3, 4) it is (-0.8, 0.6), and i - h = 5 lands 4 left and 3
            // down.
            const QPointF point = QPointF(x, y) + across * (i - h);
            const int px = static_cast<int>(point.x());
            const int py = static_cast<int>(point.y());
            for (const QPoint offset : kNeighbours) {
                PutPixel(px + offset.x(), py + offset.y());
            }
        }
    }
}

void PenStroke::PutPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) {
        return;
    }
    const auto index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.width()) + static_cast<std::size_t>(x);
    // Checked before scanLine and the rectangle's union, as overlapping stamps and neighbours ask
    // for the same pixel many times.
    if (table_[index]) {
        return;
    }
    table_[index] = true;
    reinterpret_cast<QRgb*>(picture_.scanLine(y))[x] = colour_;
    changed_ |= QRect(x, y, 1, 1);
}

}  // namespace ovra
