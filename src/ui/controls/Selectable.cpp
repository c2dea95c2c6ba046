/*
 * Turns mouse, hover and programmatic input into `activated` or `longPressed`, and keeps the
 * pressed and hovered looks in step. SetPressed is the one gate for the pressed state, and it also
 * stops the shared timer, which serves either a long press or an activation flash. Taps and
 * Activate both end in Fire, which puts the access lock before guarded controls.
 */
#include "ui/controls/Selectable.h"

#include <mutex>

#include <QAccessible>
#include <QQuickWindow>

#include "ui/controls/SelectableAccessible.h"
#include "ui/controls/TapGuard.h"

namespace ovra {
namespace {

constexpr Seconds kFlashTime{0.15};

}  // namespace

Selectable::Selectable(QQuickItem* parent) : QQuickItem(parent) {
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(&SelectableAccessible); });
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessible::State changed;
            // Marks which state changed, not its new value; readers then ask the interface for
            // that.
            changed.disabled = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
    });
}

void Selectable::Activate() {
    if (!isEnabled() || !isVisible()) {
        return;
    }
    // No finger is holding it down, yet the press has to show.
    SetPressed(true);
    // Must follow SetPressed, which stops the old timer. A second activation within 0.15 seconds
    // thus restarts the flash.
    timer_ = FrameLoop::Instance()->After(
        this, kFlashTime, [this] { SetPressed(false); }, Clock::Real);
    Fire();
}

void Selectable::LongPress() {
    if (holdable_ && isEnabled() && isVisible()) {
        SetPressed(false);
        emit longPressed();
    }
}

void Selectable::SetScanOrder(int order) {
    if (std::exchange(scanOrder_, order) != order) {
        emit scanOrderChanged();
    }
}

void Selectable::SetHovered(bool hovered) {
    if (std::exchange(hovered_, hovered) != hovered) {
        emit hoveredChanged();
    }
}

void Selectable::SetResting(bool resting) {
    resting_ = resting;
    if (!resting) {
        return;
    }
    // Remembers a hover that is about to be hidden, so that hoverMoveEvent can wait for a real
    // move.
    atRest_ = atRest_ || hovered_;
    SetHovered(false);
    // A control that is pressed without holding the mouse grab is only flashing, or held by a
    // switch.
    if (pressed_ && !(window() && window()->mouseGrabberItem() == this)) {
        SetPressed(false);
    }
}

void Selectable::mousePressEvent(QMouseEvent* /*event*/) {
    SetPressed(true);
    if (holdable_) {
        const auto hold = [this] {
            // Clearing the pressed state makes the later release fail its tap test, so a hold does
            // not also activate.
            SetPressed(false);
            emit longPressed();
        };
        timer_ = FrameLoop::Instance()->After(this, Seconds{holdTime_}, hold, Clock::Real);
    }
}

void Selectable::mouseMoveEvent(QMouseEvent* event) {
    // An unsteady hand may slip off and come back, so only the long press is given up.
    if (!contains(event->position())) {
        FrameLoop::Instance()->Stop(timer_);
    }
}

void Selectable::mouseReleaseEvent(QMouseEvent* event) {
    // Read before SetPressed clears it. TapGuard is asked only about releases that count as taps.
    const bool tapped = pressed_ && contains(event->position());
    SetPressed(false);
    if (tapped && TapGuard::Admit(*this, event->scenePosition())) {
        Fire();
    }
}

void Selectable::mouseUngrabEvent() {
    // When another item takes over the touch, such as a list that starts to scroll, no release
    // follows to end the press.
    SetPressed(false);
}

void Selectable::hoverEnterEvent(QHoverEvent* event) {
    hoveredAt_ = event->scenePosition();
    atRest_ = resting_;
    SetHovered(!resting_);
    event->ignore();
}

void Selectable::hoverLeaveEvent(QHoverEvent* event) {
    atRest_ = false;
    SetHovered(false);
    event->ignore();
}

void Selectable::hoverMoveEvent(QHoverEvent* event) {
    // The window repeats the hover each frame in which something changed, with the pointer where it was.
    if (!resting_ && (!atRest_ || event->scenePosition() != hoveredAt_)) {
        atRest_ = false;
        hoveredAt_ = event->scenePosition();
        SetHovered(true);
    }
    event->ignore();
}

void Selectable::SetPressed(bool pressed) {
    FrameLoop::Instance()->Stop(timer_);
    if (std::exchange(pressed_, pressed) != pressed) {
        emit pressedChanged();
    }
}

void Selectable::Fire() {
    if (AccessGuard* guard = AccessGuard::Instance(); guarded_ && guard) {
        // The signal may come long after this call, once the password is typed, so the action is
        // tied to the control's lifetime.
        guard->Knock(WhileAlive(this, [this] { emit activated(); }));
    } else {
        emit activated();
    }
}

}  // namespace ovra
