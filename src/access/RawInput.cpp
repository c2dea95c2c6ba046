#include "access/RawInput.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include "platform/FrameLoop.h"

namespace ovra {

RawInput::RawInput(QQuickWindow& window) : window_(window) {
    window.installEventFilter(this);
}

void RawInput::SendMouse(QEvent::Type type, QPointF position) {
    const QScopedValueRollback sending(sending_, true);
    QMouseEvent event(type, position, position, window_.mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(std::chrono::round<std::chrono::milliseconds>(FrameLoop::Instance()->Now(Clock::Real)).count());
    QCoreApplication::sendEvent(&window_, &event);
}

bool RawInput::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (sending_) {
        return false;
    }
    bool pressOrRelease = false;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            FollowKey(*static_cast<QKeyEvent*>(event));
            pressOrRelease = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            pressOrRelease = true;
            [[fallthrough]];
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            FollowPointer(*static_cast<QPointerEvent*>(event));
            break;
        case QEvent::FocusOut:
            // The releases will go to another window.
            keys_.clear();
            buttons_ = {};
            if (lost_) {
                lost_();
            }
            break;
        default:
            break;
    }
    return pressOrRelease && pressFilter_ && pressFilter_(*static_cast<QInputEvent*>(event));
}

void RawInput::FollowKey(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
        return;
    }
    if (event.type() == QEvent::KeyPress && !event.modifiers().testFlag(Qt::KeypadModifier)) {
        keys_.insert(event.key());
    } else {
        keys_.remove(event.key());
    }
}

void RawInput::FollowPointer(const QPointerEvent& event) {
    if (!event.points().isEmpty()) {
        position_ = event.points().constFirst().position();
    }
    if (event.isSinglePointEvent()) {
        buttons_ = static_cast<const QSinglePointEvent&>(event).buttons();
    } else {
        buttons_.setFlag(Qt::LeftButton, event.type() == QEvent::TouchBegin || event.type() == QEvent::TouchUpdate);
    }
}

}  // namespace ovra
