#pragma once

#include <QImage>
#include <QPointF>

namespace ovra {

/// One bucket fill, on a picture of its own: recolours the pixels that are joined to the seed through their four
/// edge neighbours and have exactly the seed's red, green and blue. Alpha is not compared, and the new colour's
/// alpha is written too. Scans spans of rows with its own stack, so that no region is too large for it.
class FloodFillObject {
public:
    explicit FloodFillObject(QImage picture);

    /// The seed is truncated toward zero; false, leaving the picture as it was, when it lies outside.
    bool Fill(QPointF seed, QRgb newColor);

    [[nodiscard]] const QImage& Picture() const { return picture_; }
    [[nodiscard]] QImage Take() && { return std::move(picture_); }

private:
    template <bool kMarked>
    void Spread(int x, int y, QRgb oldColor, QRgb newColor);

    QImage picture_;
};

}  // namespace ovra
