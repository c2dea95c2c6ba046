#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QSet>

#include "platform/Published.h"

namespace ovra {

/// What the keys, the mouse and the finger are doing, before any control sees it.
class RawInput : public QObject, public Published<RawInput> {
public:
    /// Answers true to keep a key or button press from the controls.
    using PressFilter = std::function<bool(const QInputEvent& press)>;

    explicit RawInput(QQuickWindow& window);

    [[nodiscard]] bool IsHeld(Qt::Key key) const { return keys_.contains(key); }
    /// A touch counts as the left button.
    [[nodiscard]] Qt::MouseButtons Buttons() const { return buttons_; }
    [[nodiscard]] QPointF Position() const { return position_; }

    void SetPressFilter(PressFilter filter) { pressFilter_ = std::move(filter); }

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
    bool sending_ = false;
};

}  // namespace ovra
