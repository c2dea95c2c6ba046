#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

#include "imaging/painter/Painter.h"
#include "platform/FrameLoop.h"

namespace ovra {

/// The painter's picture as its screen shows it, with the shape being drawn or placed over it, and the way input
/// reaches the painter. A held mouse button, finger or pointer button is one touch: it draws with the current tool,
/// or moves a layer that waits to be accepted. Two fingers zoom and pan the picture, or scale, turn and move such a
/// layer. A pointer of the app's own, which clicks by choosing, holds and lets go through `TogglePointerHold`.
///
/// Its own coordinates are those in which the painter is given its room.
class PainterCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ovra::Painter* painter READ GetPainter WRITE SetPainter NOTIFY painterChanged)
    /// The app's own pointer holds the canvas down.
    Q_PROPERTY(bool held READ IsHeld NOTIFY heldChanged)

public:
    explicit PainterCanvas(QQuickItem* parent = nullptr);

    [[nodiscard]] Painter* GetPainter() const { return painter_; }
    void SetPainter(Painter* painter);
    [[nodiscard]] bool IsHeld() const { return held_; }

    /// The first call puts the pointer down where it is, the next lifts it; meanwhile it draws where it goes.
    Q_INVOKABLE void TogglePointerHold();

    void paint(QPainter* painter) override;

signals:
    void painterChanged();
    void heldChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// One finger, the mouse or a held pointer.
    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point);
    void Abandon();
    void Pinch(QPointF first, QPointF second);
    void EndPinch();
    void SetHeld(bool held);
    [[nodiscard]] QPointF PointerHere() const;
    /// Picture pixels per unit of the canvas.
    [[nodiscard]] double PixelsPerUnit() const;

    QPointer<Painter> painter_;
    bool pressed_ = false;
    bool movingLayer_ = false;
    QPointF last_;
    bool pinching_ = false;
    QPointF pinchMiddle_;
    QLineF pinchLine_;
    bool held_ = false;
    FrameLoop::Handle holding_ = 0;
};

}  // namespace ovra
