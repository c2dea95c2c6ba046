#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QSet>

#include "platform/Published.h"

namespace ovra {

/// What the keys, the mouse and the finger are doing, before any control sees it.
class RawInput : public QObject, public Published<RawInput> {
public:
    /// Sees every press and release of a key, a mouse button or a finger, and answers true to keep it from the
    /// controls.
    using PressFilter = std::function<bool(const QInputEvent& event)>;

    explicit RawInput(QQuickWindow& window);

    [[nodiscard]] bool IsHeld(Qt::Key key) const { return keys_.contains(key); }
    /// A touch counts as the left button.
    [[nodiscard]] Qt::MouseButtons Buttons() const { return buttons_; }
    [[nodiscard]] QPointF Position() const { return position_; }

    /// `lost` runs when the window loses the keyboard and the mouse, and so will not hear of their releases.
    void SetPressFilter(PressFilter filter, std::function<void()> lost = {}) {
        pressFilter_ = std::move(filter);
        lost_ = std::move(lost);
    }

    /// Presses, moves or releases the left button for a pointer of our own. It does not count as raw input.
    void SendMouse(QEvent::Type type, QPointF position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowKey(const QKeyEvent& event);
    void FollowPointer(const QPointerEvent& event);

    QQuickWindow& window_;
    QSet<int> keys_;
    Qt::MouseButtons buttons_;
    QPointF position_;
    PressFilter pressFilter_;
    std::function<void()> lost_;
    bool sending_ = false;
};

}  // namespace ovra
