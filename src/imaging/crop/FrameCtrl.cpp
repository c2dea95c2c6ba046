/*
 * Keeps a rectangle as fractions of a measured area and turns pointer points and button steps into
 * new sides for it. The area is measured first, then Select places the frame and stores the place
 * that ResetAnchors returns to. A pull runs as TriggerStart and then Trigger, a new frame as
 * PointerDown and then PointerDrag; the first call of each pair stores what the later ones build
 * on. Cut turns the fractions back into area units and renders the picture through them.
 */
#include "imaging/crop/FrameCtrl.h"

#include <cmath>

#include <QPainter>

namespace ovra {

void FrameCtrl::InitValues(QSizeF container) {
    used_ = false;
    Measure(container);
}

void FrameCtrl::Measure(QSizeF container) {
    container_ = container;
    // The minimum is one length in area units, so its two fractions differ unless the area is
    // square: an area of 800 by 400 with no set value gives 0.125 * 800 = 100 units, which is
    // 0.125 of the width and 0.25 of the height.
    const double minValue = minValue_.value_or(kMinShare * std::max(container.width(), container.height()));
    minValues_ = container.isEmpty() ? QSizeF() : QSizeF(minValue / container.width(), minValue / container.height());
    initialized_ = !container.isEmpty();
    emit frameChanged();
}

// Centres by sharing the rest equally: a width of 400 in an area of 800 gives w = 0.5 and sides at
// 0.25 and 0.75. While the area is empty the frame covers all of it, which also avoids a division
// by zero.
void FrameCtrl::Select(QSizeF rect) {
    const double w = container_.isEmpty() ? 1 : rect.width() / container_.width();
    const double h = container_.isEmpty() ? 1 : rect.height() / container_.height();
    xMin_ = (1 - w) / 2;
    xMax_ = xMin_ + w;
    yMin_ = (1 - h) / 2;
    yMax_ = yMin_ + h;
    reset_ = Frame();
    used_ = false;
    SetShown(true);
    emit frameChanged();
}

void FrameCtrl::Close() {
    SetShown(false);
    ResetAnchors();
}

void FrameCtrl::CloseOpen() {
    SetShown(!shown_);
    ResetAnchors();
}

void FrameCtrl::ResetAnchors() {
    xMin_ = reset_.left();
    xMax_ = reset_.right();
    yMin_ = reset_.top();
    yMax_ = reset_.bottom();
    emit frameChanged();
}

void FrameCtrl::TriggerStart(Handle handle, QPointF pointer) {
    handle_ = handle;
    // Kept in area units, as the pointer is: a handle at x = 600 gripped at 590 gives 10, so a
    // later pointer at 650 puts the side at 660.
    delta_ = HandlePoint(handle) - pointer;
    SetUsed();
}

void FrameCtrl::Trigger(QPointF pointer) {
    // The handle keeps its distance from the finger, so that it does not jump under it.
    const QPointF n = Normalised(pointer + delta_);
    switch (handle_) {
        case Handle::Right:
            SetRightSide(n.x());
            break;
        case Handle::Left:
            SetLeftSide(n.x());
            break;
        case Handle::Up:
            SetUpSide(n.y());
            break;
        case Handle::Bottom:
            SetBottomSide(n.y());
            break;
        // A corner is two independent side moves, so one axis can stop at its minimum while the
        // other still follows the pointer.
        case Handle::LeftUp:
            SetLeftSide(n.x()), SetUpSide(n.y());
            break;
        case Handle::RightUp:
            SetRightSide(n.x()), SetUpSide(n.y());
            break;
        case Handle::LeftBottom:
            SetLeftSide(n.x()), SetBottomSide(n.y());
            break;
        case Handle::RightBottom:
            SetRightSide(n.x()), SetBottomSide(n.y());
            break;
        case Handle::Centre:
            SetAllSides(n);
            break;
    }
    emit frameChanged();
}

void FrameCtrl::PointerDown(QPointF pointer) {
    if (!initialized_) {
        return;
    }
    SetUsed();
    SetShown(true);
    // Must be set before PointerDrag, which spans the frame from it. With both points equal, that
    // first call yields a frame of the smallest size, to the right of and below the pointer.
    p0_ = Normalised(pointer);
    PointerDrag(pointer);
}

void FrameCtrl::PointerDrag(QPointF pointer) {
    if (!initialized_) {
        return;
    }
    const QPointF n = Normalised(pointer);
    // From the point where it began to the pointer, but never thinner than the smallest side: a short pull grows
    // away from the first point.
    const auto span = [](double from, double to, double least, double& low, double& high) {
        // With a least side of 0.125, a pull from 0.5 to 0.45 gives 0.45 and 0.5 first, and then
        // low moves to 0.375; the starting point stays a side of the frame.
        low = std::min(from, to);
        high = std::max(from, to);
        if (high - low < least) {
            if (from > to) {
                low = from - least;
            } else {
                high = from + least;
            }
        }
    };
    span(p0_.x(), n.x(), minValues_.width(), xMin_, xMax_);
    span(p0_.y(), n.y(), minValues_.height(), yMin_, yMax_);
    emit frameChanged();
}

void FrameCtrl::Nudge(int dx, int dy) {
    SetUsed();
    xMin_ += dx * kStep;
    xMax_ += dx * kStep;
    yMin_ += dy * kStep;
    yMax_ += dy * kStep;
    emit frameChanged();
}

void FrameCtrl::Grow(int steps) {
    SetUsed();
    const QPointF centre = Frame().center();
    // Each side takes half of the step: a width of 0.5 grown by one step becomes 0.55, and both
    // sides move by 0.025. The lower bound applies to each axis on its own.
    const double halfWidth = std::max((xMax_ - xMin_ + steps * kStep) / 2, minValues_.width() / 2);
    const double halfHeight = std::max((yMax_ - yMin_ + steps * kStep) / 2, minValues_.height() / 2);
    xMin_ = centre.x() - halfWidth;
    xMax_ = centre.x() + halfWidth;
    yMin_ = centre.y() - halfHeight;
    yMax_ = centre.y() + halfHeight;
    emit frameChanged();
}

QImage FrameCtrl::Cut(const QImage& picture, const QRectF& shownAt) const {
    const QRectF frame(xMin_ * container_.width(), yMin_ * container_.height(), (xMax_ - xMin_) * container_.width(),
                       (yMax_ - yMin_) * container_.height());
    if (frame.isEmpty()) {
        return {};
    }
    // One scale serves both axes, so the cut keeps the frame's proportions: a frame of 400 by 200
    // units gives 5 and a cut of 2000 by 1000 pixels.
    const double scale = kCutHeight / frame.height();
    QImage cut(std::max(1, static_cast<int>(std::lround(frame.width() * scale))), kCutHeight, QImage::Format_ARGB32);
    cut.fill(whiteBackground_ ? Qt::white : Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // QPainter applies the transformation set last to the points first, so the frame's corner
    // moves to the origin in area units and only then is everything enlarged. In the other order
    // the offset would be in pixels of the cut.
    painter.scale(scale, scale);
    painter.translate(-frame.topLeft());
    painter.drawImage(shownAt, picture);
    return cut;
}

QPointF FrameCtrl::Normalised(QPointF point) const {
    return container_.isEmpty() ? QPointF() : QPointF(point.x() / container_.width(), point.y() / container_.height());
}

// The way back from Normalised, in area units. Centre leaves the switch and shares the return at
// the end.
QPointF FrameCtrl::HandlePoint(Handle handle) const {
    const QRectF frame = Frame();
    const double w = container_.width();
    const double h = container_.height();
    const double cx = frame.center().x() * w;
    const double cy = frame.center().y() * h;
    switch (handle) {
        case Handle::Right:
            return {xMax_ * w, cy};
        case Handle::Left:
            return {xMin_ * w, cy};
        case Handle::Up:
            return {cx, yMin_ * h};
        case Handle::Bottom:
            return {cx, yMax_ * h};
        case Handle::LeftUp:
            return {xMin_ * w, yMin_ * h};
        case Handle::RightUp:
            return {xMax_ * w, yMin_ * h};
        case Handle::LeftBottom:
            return {xMin_ * w, yMax_ * h};
        case Handle::RightBottom:
            return {xMax_ * w, yMax_ * h};
        case Handle::Centre:
            break;
    }
    return {cx, cy};
}

// Each side setter keeps the opposite side and pushes the one that moves when the frame would get too small.

void FrameCtrl::SetRightSide(double nx) {
    // With the left side at 0.25 and a minimum of 0.125, a pointer at 0.3 leaves the right side at
    // 0.375.
    xMax_ = std::max(nx, xMin_ + minValues_.width());
}

void FrameCtrl::SetLeftSide(double nx) {
    xMin_ = std::min(nx, xMax_ - minValues_.width());
}

void FrameCtrl::SetUpSide(double ny) {
    yMin_ = std::min(ny, yMax_ - minValues_.height());
}

void FrameCtrl::SetBottomSide(double ny) {
    yMax_ = std::max(ny, yMin_ + minValues_.height());
}

void FrameCtrl::SetAllSides(QPointF centre) {
    const double halfWidth = (xMax_ - xMin_) / 2;
    const double halfHeight = (yMax_ - yMin_) / 2;
    xMin_ = centre.x() - halfWidth;
    xMax_ = centre.x() + halfWidth;
    yMin_ = centre.y() - halfHeight;
    yMax_ = centre.y() + halfHeight;
}

void FrameCtrl::SetShown(bool shown) {
    // Signals only a real change, so showing a shown frame again is silent.
    if (std::exchange(shown_, shown) != shown) {
        emit shownChanged();
    }
}

void FrameCtrl::SetUsed() {
    used_ = true;
    // The used property has no signal of its own and notifies through this one.
    emit frameChanged();
}

}  // namespace ovra
