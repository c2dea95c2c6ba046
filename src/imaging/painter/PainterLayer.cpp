#include "imaging/painter/PainterLayer.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "framework/pictures/Blending.h"

namespace ovra {

PainterLayer::PainterLayer(Shape shape, const QColor& colour, QPointF start, double thickness)
    : shape_(shape), colour_(colour), start_(start), end_(start), thickness_(thickness) {}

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
    if (factor > 0) {
        scale_ *= factor;
    }
}

void PainterLayer::RotateBy(double degrees) {
    rotation_ += degrees;
}

QPointF PainterLayer::Centre() const {
    return shape_ == Shape::Circle ? start_ : (start_ + end_) / 2;
}

QImage PainterLayer::Render(QSize size) const {
    QImage overlay(size, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = Centre();
    painter.translate(centre + offset_);
    painter.rotate(rotation_);
    painter.scale(scale_, scale_);
    painter.translate(-centre);

    const double t = thickness_;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    switch (shape_) {
        case Shape::Line:
            painter.setPen(QPen(colour_, t, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(start_, end_);
            return overlay;
        case Shape::Rect:
        case Shape::Quad: {
            // The frame's bars lie inside its outline; a frame thinner than them is at least as wide as one.
            const QPointF d = end_ - start_;
            QRectF outer(QPointF(), QSizeF(std::max(std::abs(d.x()), t), std::max(std::abs(d.y()), t)));
            outer.moveCenter(centre);
            path.addRect(outer);
            const QRectF inner = outer.adjusted(t, t, -t, -t);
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
    return overlay;
}

QImage PainterLayer::MergedInto(const QImage& picture) const {
    return Merge(picture, Render(picture.size()));
}

}  // namespace ovra
