#pragma once

#include <array>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

namespace ovra {

/// The disc that the pen and the rubber stamp: a square mask of `Width()` cells whose set cells form a disc of
/// 2 x size + 1 pixels centred on the stamped point.
class Brush {
public:
    /// One row of the size chooser: its name is an interface text in Polish.
    struct Choice {
        const char* name;
        int size;
    };
    /// From the thinnest, as the chooser lists them.
    static const std::array<Choice, 5> kChoices;

    explicit Brush(int size = 1) { ChangeSize(size); }

    /// Size 0 is a single pixel; 1 and more is a disc of that radius.
    void ChangeSize(int size);

    [[nodiscard]] int Size() const { return size_; }
    /// Across the disc, in pixels.
    [[nodiscard]] int Diameter() const { return 2 * size_ + 1; }
    /// "13 px": the text that shows the size.
    [[nodiscard]] QString SizeText() const;
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Half() const { return half_; }
    /// u along x, v along y.
    [[nodiscard]] bool Cell(int u, int v) const { return mask_[static_cast<std::size_t>(v * width_ + u)] != 0; }

private:
    int size_ = 0;
    int width_ = 1;
    int half_ = 0;
    std::vector<char> mask_;
};

/// One pen or rubber stroke on a picture: a chain of straight segments between the pointer's samples, each pixel
/// written at most once and without blending, so that a half-transparent colour replaces what lies below.
class PenStroke {
public:
    PenStroke(QImage& picture, const Brush& brush, QRgb colour);

    /// The brush at one point, truncated toward zero.
    void DrawPoint(int x, int y);
    /// From `start` to `end`, with rounded ends.
    void DrawLineOnTexture(QPointF start, QPointF end);

    /// What the stroke has written so far.
    [[nodiscard]] QRect Changed() const { return changed_; }

private:
    void DrawVerticalLine(int x, int y);
    void DrawHorizontalLine(int x, int y);
    /// The brush's central line laid across the stroke, with the neighbours that close what rounding leaves.
    void DrawRotatedLine(int x, int y, QPointF across);
    void PutPixel(int x, int y);

    QImage& picture_;
    const Brush& brush_;
    QRgb colour_;
    std::vector<bool> table_;
    QRect changed_;
};

}  // namespace ovra
