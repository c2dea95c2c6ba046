/*
 * Turns mouse, touch, wheel and held-pointer input into calls on the painter, and paints its
 * picture with the current shape on top. The mouse, a lone finger and a held pointer all pass
 * through Press, Move and Release; whether they draw or drag the waiting layer is settled at the
 * press and kept in `movingLayer_`. Two fingers go to Pinch, which first ends that press and keeps
 * touches from drawing until EndPinch. The input methods request no repaint themselves: the
 * painter's signals do.
 */
#include "imaging/painter/PainterCanvas.h"

#include <cmath>

#include <QLineF>
#include <QPainter>

#include "ui/controls/AccessState.h"

namespace ovra {
namespace {

/// The frame around a layer that waits, on the screen.
constexpr double kOutlineWidth = 2;

/// Clockwise on the screen, in degrees, as a layer turns.
double ScreenAngle(const QLineF& line) {
    return std::atan2(line.dy(), line.dx()) * 180 / M_PI;
}

}  // namespace

PainterCanvas::PainterCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    // A stroke belongs to the painter: the swipe of a screen that lies below must not take it over halfway.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    setFillColor(Qt::transparent);
    setAntialiasing(true);
}

void PainterCanvas::SetPainter(Painter* painter) {
    if (painter == painter_) {
        return;
    }
    // The old painter is cut off first, or its signals would go on repainting and abandoning
    // touches here. `painter_` is a QPointer and turns null when the painter is destroyed, hence
    // the null checks throughout.
    if (painter_) {
        disconnect(painter_, nullptr, this, nullptr);
    }
    painter_ = painter;
    if (painter_) {
        const auto repaint = [this] { update(); };
        connect(painter_, &Sheet::textureChanged, this, repaint);
        connect(painter_, &Painter::viewChanged, this, repaint);
        connect(painter_, &Painter::layerChanged, this, repaint);
        // Whatever was held belonged to that opening.
        connect(painter_, &Sheet::shownChanged, this, [this] { Abandon(); });
        // The room is handed over at once, because geometryChange reports it only when the size
        // changes later.
        painter_->SetAreaRect(QRectF(QPointF(), size()));
    }
    update();
    emit painterChanged();
}

void PainterCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (painter_ && newGeometry.size() != oldGeometry.size()) {
        painter_->SetAreaRect(QRectF(QPointF(), newGeometry.size()));
    }
}

void PainterCanvas::paint(QPainter* painter) {
    if (!painter_ || painter_->Texture().isNull()) {
        return;
    }
    const QImage& picture = painter_->Texture();
    const QRectF shown = painter_->PictureRect();
    // Pixels are blended only while the product is below 1; from 1 upwards they keep hard edges.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, painter_->Zoom() * painter_->ScaleFactor() < 1);
    painter->drawImage(shown, picture);

    const PainterLayer* layer = painter_->Layer();
    if (!layer) {
        return;
    }
    painter->save();
    painter->translate(shown.topLeft());
    // From here on the layer can draw in the picture's own pixels: a picture 1000 wide shown
    // across 500 gets a scale of 0.5.
    painter->scale(shown.width() / picture.width(), shown.height() / picture.height());
    layer->Draw(*painter);
    // Mapped while the picture's scale is still in force, but drawn after the restore, so that the
    // dashes keep their width however far the picture is zoomed.
    const QPolygonF outline = painter->transform().map(layer->Outline());
    painter->restore();
    if (painter_->IsLayerPending()) {
        // Not part of the picture: only a sign of what the buttons and the fingers move.
        QPen dashes(QColor(0x1F, 0x4E, 0x9E), kOutlineWidth, Qt::DashLine);
        painter->setPen(dashes);
        painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(outline);
    }
}

double PainterCanvas::PixelsPerUnit() const {
    const QRectF shown = painter_ ? painter_->PictureRect() : QRectF();
    // A picture 1000 pixels wide shown across 500 units gives 2, so a drag of 10 units moves the
    // layer by 20 pixels. Without a painter or a shown width the result is 0, which avoids the
    // division and makes such a drag no move at all.
    return shown.width() > 0 ? painter_->Texture().width() / shown.width() : 0;
}

void PainterCanvas::Press(QPointF point) {
    if (!painter_) {
        return;
    }
    pressed_ = true;
    last_ = point;
    // Decided once for the whole press, so Move and Release treat it the same way even if the
    // layer goes away meanwhile.
    movingLayer_ = painter_->IsLayerPending();
    if (!movingLayer_) {
        painter_->Painting(point);
    }
}

void PainterCanvas::Move(QPointF point) {
    if (!painter_ || !pressed_) {
        return;
    }
    if (movingLayer_) {
        painter_->MoveLayer((point - last_) * PixelsPerUnit());
    } else {
        painter_->Painting(point);
    }
    last_ = point;
}

void PainterCanvas::Release(QPointF point) {
    if (!painter_ || !pressed_) {
        return;
    }
    // The lift may lie beyond the last reported move, so it counts as one more sample. This has to
    // come before `pressed_` is cleared, since Move ignores points without a press.
    Move(point);
    pressed_ = false;
    if (!movingLayer_) {
        painter_->StopPainting();
    }
    movingLayer_ = false;
}

// Ends a touch that has no lifting point: unlike Release it sends no last sample. It also lets go
// of a held pointer, and does nothing when neither is active.
void PainterCanvas::Abandon() {
    SetHeld(false);
    if (pressed_ && painter_ && !movingLayer_) {
        painter_->StopPainting();
    }
    pressed_ = movingLayer_ = false;
}

void PainterCanvas::mousePressEvent(QMouseEvent* event) {
    Press(event->position());
}

void PainterCanvas::mouseMoveEvent(QMouseEvent* event) {
    Move(event->position());
}

void PainterCanvas::mouseReleaseEvent(QMouseEvent* event) {
    Release(event->position());
}

void PainterCanvas::mouseUngrabEvent() {
    // Losing the mouse grab does not end a hold of the app's own pointer, which does not depend on
    // that grab.
    if (!held_) {
        Abandon();
    }
}

void PainterCanvas::touchEvent(QTouchEvent* event) {
    const QList<QEventPoint>& points = event->points();
    int down = 0;
    for (const QEventPoint& point : points) {
        down += point.state() == QEventPoint::Released ? 0 : 1;
    }
    event->accept();
    // Once a pinch has begun it lasts until no finger is down. With one of two fingers lifted,
    // `down` is 1 and nothing happens, so the remaining finger does not start to draw.
    if (pinching_ || down >= 2) {
        if (down >= 2 && points.size() >= 2) {
            Pinch(points[0].position(), points[1].position());
        } else if (down == 0) {
            EndPinch();
        }
        return;
    }
    if (points.isEmpty()) {
        return;
    }
    const QEventPoint& finger = points.first();
    switch (finger.state()) {
        case QEventPoint::Pressed:
            Press(finger.position());
            break;
        case QEventPoint::Released:
            Release(finger.position());
            break;
        default:
            Move(finger.position());
            break;
    }
}

void PainterCanvas::touchUngrabEvent() {
    EndPinch();
    Abandon();
}

void PainterCanvas::Pinch(QPointF first, QPointF second) {
    if (!painter_) {
        return;
    }
    const QLineF line(first, second);
    const QPointF middle = line.center();
    // The first call only records where the fingers are; changes are measured from the second call
    // on.
    if (!pinching_) {
        pinching_ = true;
        if (pressed_ && movingLayer_) {
            pressed_ = movingLayer_ = false;
        } else if (pressed_) {
            // The stroke that the first finger began was the start of a pinch.
            pressed_ = false;
            painter_->DisableTools();
        } else if (!painter_->IsLayerPending()) {
            painter_->DisableTools();
        }
        pinchLine_ = line;
        pinchMiddle_ = middle;
        return;
    }
    // A line without length has no angle and would give a factor of zero or a division by zero.
    if (pinchLine_.length() <= 0 || line.length() <= 0) {
        return;
    }
    const double factor = line.length() / pinchLine_.length();
    if (painter_->IsLayerPending()) {
        // The layer's gesture: it goes with the fingers' middle, grows with their distance and turns with them.
        painter_->MoveLayer((middle - pinchMiddle_) * PixelsPerUnit());
        painter_->ScaleLayer(factor);
        // The remainder picks the short way round: from 179 to -179 degrees the plain difference
        // is -358, and the layer turns by 2.
        painter_->RotateLayer(std::remainder(ScreenAngle(line) - ScreenAngle(pinchLine_), 360.0));
    } else {
        // The pan follows the fingers first, so that the zoom is then about the middle's new
        // place.
        painter_->SetView(painter_->Pan() + middle - pinchMiddle_, painter_->Zoom());
        painter_->ZoomAbout(middle, factor);
    }
    // Each step is relative to the previous one, so the reference has to move along, or factors
    // and offsets would be applied again.
    pinchLine_ = line;
    pinchMiddle_ = middle;
}

void PainterCanvas::EndPinch() {
    if (!pinching_) {
        return;
    }
    pinching_ = false;
    if (painter_) {
        painter_->EnableTools();
    }
}

void PainterCanvas::wheelEvent(QWheelEvent* event) {
    if (painter_ && event->angleDelta().y() != 0) {
        painter_->ZoomAbout(event->position(),
                            event->angleDelta().y() > 0 ? Painter::kZoomStep : 1 / Painter::kZoomStep);
    }
    event->accept();
}

QPointF PainterCanvas::PointerHere() const {
    return mapFromScene(AccessState::Instance()->PointerNow());
}

void PainterCanvas::TogglePointerHold() {
    if (!painter_) {
        return;
    }
    if (held_) {
        Release(PointerHere());
        SetHeld(false);
        return;
    }
    // Set before the press, so that a lost mouse grab no longer abandons it.
    SetHeld(true);
    Press(PointerHere());
    // The pointer is polled on each frame, as its moves do not arrive here as events.
    holding_ = FrameLoop::Instance()->EachFrame(this, [this] {
        if (!held_) {
            return false;
        }
        Move(PointerHere());
        return true;
    });
}

void PainterCanvas::SetHeld(bool held) {
    if (held_ == held) {
        return;
    }
    held_ = held;
    if (!held_) {
        FrameLoop::Instance()->Stop(holding_);
    }
    emit heldChanged();
}

}  // namespace ovra
