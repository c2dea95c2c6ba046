/*
 * Keeps a shape as two points plus an offset, a scale and a turn, and applies those three only
 * when it is drawn or outlined. Draw serves both the screen and, through Render, the merge, so the
 * accepted shape has the same geometry as the shown one.
 */
#include "imaging/painter/PainterLayer.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "framework/pictures/Blending.h"
#include "imaging/sheet/LayerSteps.h"

namespace ovra {

PainterLayer::PainterLayer(Shape shape, const QColor& colour, QPointF start, double thickness)
    : shape_(shape), colour_(colour), start_(start), end_(start), thickness_(thickness) {}

// For a square started at (10, 10) with the pointer at (40, -10), the sides are 30 and 20; 20
// wins, and the end becomes (30, -10).
void PainterLayer::Set(QPointF end) {
    if (shape_ == Shape::Quad) {
        const QPointF d = end - start_;
        const double side = std::min(std::abs(d.x()), std::abs(d.y()));
        end = start_ + QPointF(std::copysign(side, d.x()), std::copysign(side, d.y()));
    }
    end_ = end;
}

void PainterLayer::MoveBy(QPointF offset) {
    offset_ += offset;
}

void PainterLayer::ScaleBy(double factor) {
    // Zero or negative factors are ignored; others add up by multiplication, held within the
    // bounds of LayerSteps.
    if (factor > 0) {
        scale_ = std::clamp(scale_ * factor, LayerSteps::kMinScale, LayerSteps::kMaxScale);
    }
}

void PainterLayer::RotateBy(double degrees) {
    rotation_ += degrees;
}

QPointF PainterLayer::Centre() const {
    // A circle is drawn outwards from its start; the other shapes lie between their two points.
    return shape_ == Shape::Circle ? start_ : (start_ + end_) / 2;
}

QImage PainterLayer::Render(QSize size) const {
    QImage overlay(size, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    Draw(painter);
    return overlay;
}

// The last call acts first on a point: the centre goes to the origin, the shape is scaled and
// turned there, then put back with the offset. The offset is therefore neither scaled nor turned.
QTransform PainterLayer::Placement() const {
    const QPointF centre = Centre();
    QTransform placement;
    placement.translate(centre.x() + offset_.x(), centre.y() + offset_.y());
    placement.rotate(rotation_);
    placement.scale(scale_, scale_);
    placement.translate(-centre.x(), -centre.y());
    return placement;
}

QPolygonF PainterLayer::Outline() const {
    const double half = thickness_ / 2;
    // Normalized because the pointer may have gone left or up from the start.
    QRectF bounds = QRectF(start_, end_).normalized();
    if (shape_ == Shape::Circle) {
        const QPointF d = end_ - start_;
        const double r = std::hypot(d.x(), d.y());
        bounds = QRectF(start_ - QPointF(r, r), start_ + QPointF(r, r));
    }
    return Placement().map(QPolygonF(bounds.adjusted(-half, -half, half, half)));
}

void PainterLayer::Draw(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Combined with the transform already set, which on the screen carries the picture's place and
    // zoom.
    painter.setTransform(Placement(), true);
    const QPointF centre = Centre();

    const double t = thickness_;
    QPainterPath path;
    // Odd-even filling leaves the inner rectangle or circle, added second, as a hole.
    path.setFillRule(Qt::OddEvenFill);
    switch (shape_) {
        case Shape::Line:
            painter.setPen(QPen(colour_, t, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(start_, end_);
            painter.restore();
            return;
        case Shape::Rect:
        case Shape::Quad: {
            // The frame's bars lie inside its outline; a frame thinner than them is at least as wide as one.
            const QPointF d = end_ - start_;
            QRectF outer(QPointF(), QSizeF(std::max(std::abs(d.x()), t), std::max(std::abs(d.y()), t)));
            outer.moveCenter(centre);
            path.addRect(outer);
            const QRectF inner = outer.adjusted(t, t, -t, -t);
            // With a thickness of 10, an outer width of 15 leaves -5 inside: no hole is cut and
            // the frame is solid.
            if (inner.isValid()) {
                path.addRect(inner);
            }
            break;
        }
        case Shape::Circle: {
            // The ring reaches the pointer; one thinner than its own thickness is a disc.
            const QPointF d = end_ - start_;
            const double r = std::hypot(d.x(), d.y());
            path.addEllipse(centre, r, r);
            if (r > t) {
                path.addEllipse(centre, r - t, r - t);
            }
            break;
        }
    }
    painter.fillPath(path, colour_);
    painter.restore();
}

QImage PainterLayer::MergedInto(const QImage& picture) const {
    return Merge(picture, Render(picture.size()));
}

}  // namespace ovra
