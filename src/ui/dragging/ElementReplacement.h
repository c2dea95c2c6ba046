#pragma once

#include <optional>

#include "ui/dragging/Drag.h"

namespace ovra {

/// Makes the `Selectable` that it fills draggable, and a place to drop others of its kind on.
///
/// A drag begins only after a clear pull, so that an unsteady tap stays a tap. A pull along a list that can scroll is
/// left to the list.
class ElementReplacement : public ovra::DropArea {
    Q_OBJECT
    QML_ELEMENT
    /// What a target is given: an entry, an index or an id, never an item.
    Q_PROPERTY(QVariant payload MEMBER payload_ NOTIFY payloadChanged)
    Q_PROPERTY(bool draggable MEMBER draggable_ NOTIFY draggableChanged)
    /// While its picture follows the pointer. Fade the tile on this.
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY draggingChanged)

public:
    using DropArea::DropArea;

    [[nodiscard]] const QVariant& Payload() const { return payload_; }
    [[nodiscard]] bool IsDragging() const { return dragging_; }

signals:
    void started(ovra::Drag* drag);
    /// Not given when the drop removed this tile; the drag's own `finished` always is.
    void ended();

    void payloadChanged();
    void draggableChanged();
    void draggingChanged();

protected:
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool IsPull(QPointF distance) const;
    void OnBeginDrag(QPointF scenePoint);
    void SetDragging(bool dragging);

    QVariant payload_;
    bool draggable_ = true;
    bool dragging_ = false;
    /// Within the tile.
    std::optional<QPointF> pressedAt_;
};

}  // namespace ovra
