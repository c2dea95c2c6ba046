#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>

class QPainter;

namespace ovra {

/// A line, rectangle, square or circle drawn over the picture but not yet part of it: it follows the pointer while
/// the shape is drawn, can then still be moved, scaled and turned, and is merged into the picture when accepted.
/// Everything is in the picture's pixels.
class PainterLayer {
public:
    enum class Shape { Line, Rect, Quad, Circle };

    /// `thickness` in pixels of the picture.
    PainterLayer(Shape shape, const QColor& colour, QPointF start, double thickness);

    /// Where the pointer is now. A square takes the smaller side in the direction that the pointer went.
    void Set(QPointF end);
    void MoveBy(QPointF offset);
    /// About the shape's centre.
    void ScaleBy(double factor);
    void RotateBy(double degrees);

    /// Onto `painter`, whose coordinates are the picture's pixels.
    void Draw(QPainter& painter) const;
    /// On a transparent picture of `size`, as it is shown over the picture.
    [[nodiscard]] QImage Render(QSize size) const;
    /// The frame around the shape where it is shown, moved, scaled and turned, in the picture's pixels.
    [[nodiscard]] QPolygonF Outline() const;
    /// `picture` with the layer laid over it, blended as the shown layer looks; the picture keeps its alpha.
    [[nodiscard]] QImage MergedInto(const QImage& picture) const;

    [[nodiscard]] Shape Kind() const { return shape_; }
    [[nodiscard]] QPointF Start() const { return start_; }
    [[nodiscard]] QPointF End() const { return end_; }

private:
    [[nodiscard]] QPointF Centre() const;
    /// From the shape as drawn to where it is shown.
    [[nodiscard]] QTransform Placement() const;

    Shape shape_;
    QColor colour_;
    QPointF start_;
    QPointF end_;
    double thickness_;
    QPointF offset_;
    double scale_ = 1;
    double rotation_ = 0;
};

}  // namespace ovra
