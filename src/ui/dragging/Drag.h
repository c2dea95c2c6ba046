#pragma once

#include <QQuickItemGrabResult>
#include <QQuickPaintedItem>

#include "ui/dragging/DropArea.h"

namespace ovra {

class ElementReplacement;

/// One drag under way. It holds the pointer, a picture of the tile and the payload itself, so it goes on whatever
/// becomes of the tile. It deletes itself when it ends.
class Drag : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Takes over the pointer, so it has to be made while a mouse event is delivered. `grip` is within the tile.
    Drag(ElementReplacement& source, QPointF grip);

    [[nodiscard]] const QVariant& Payload() const { return payload_; }
    void MoveTo(QPointF scenePoint);

    void paint(QPainter* painter) override;

signals:
    /// It has its picture, so the tile may now be hidden.
    void lifted();
    /// After the drop, and also when there was none.
    void finished();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    [[nodiscard]] DropArea* TargetAt(QPointF scenePoint) const;
    void Hover(DropArea* target);
    void Finish(DropArea* target);

    QPointer<ElementReplacement> source_;
    int shiftID_;
    QVariant payload_;
    QPointF grip_;
    QSharedPointer<QQuickItemGrabResult> picture_;
    QPointer<DropArea> hovered_;
    bool finished_ = false;
};

}  // namespace ovra
