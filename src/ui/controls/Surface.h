#pragma once

#include <QQuickItem>

#include "platform/FrameLoop.h"

namespace ovra {

/// A screen, panel or dialog: it takes all input within its rectangle, and while it is the topmost one, its controls
/// are the ones that a switch scans.
class Surface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Surface(QQuickItem* parent = nullptr);

    /// When it last came into sight, on the frame loop's real clock.
    [[nodiscard]] Seconds ShownAt() const { return shownAt_; }

signals:
    /// A tap that no control on it took, at that point of the scene. A pop-up closes on this.
    void backgroundTapped(QPointF point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    Seconds shownAt_{};
};

}  // namespace ovra
