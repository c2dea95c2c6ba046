/*
 * Turns joystick packets into directions and compares movements to find the events they cause. The
 * functions keep no state, so the caller must hold the previous movement and pass it in.
 */
#include "access/pointer/Direction.h"

namespace ovra {
namespace {

using enum PointerEvent;

struct Way {
    PointerEvent going;
    PointerEvent start;
    PointerEvent stop;
};

// Zero means rest on this axis. With Up as negative and Down as positive, going from -2 to 3 gives
// UpStop, DownStart, KeyStart and KeyStop, while -2 to -5 gives Up and AnyKey.
QList<PointerEvent> AxisEvents(qreal previous, qreal current, const Way& negative, const Way& positive) {
    const Way& was = previous < 0 ? negative : positive;
    const Way& is = current < 0 ? negative : positive;
    if (previous == 0) {
        return current == 0 ? QList<PointerEvent>() : QList{is.start, KeyStart};
    }
    if (current == 0) {
        return {was.stop, KeyStop};
    }
    return &was == &is ? QList{is.going, AnyKey} : QList{was.stop, is.start, KeyStart, KeyStop};
}

}  // namespace

std::optional<QPoint> ReadPacket(const QByteArray& packet) {
    // A packet without the leading 'B', even an empty one, means rest, whereas a 'B' packet with
    // an unknown or absent third character yields no value.
    if (!packet.startsWith('B')) {
        return QPoint();
    }
    switch (packet.size() > 2 ? packet[2] : '\0') {
        case '1':
            return QPoint(0, 1);
        case '2':
            return QPoint(1, 0);
        case '3':
            return QPoint(0, -1);
        case '4':
            return QPoint(-1, 0);
        default:
            return std::nullopt;
    }
}

QPointF Rotate(QPointF direction, int quarterTurns) {
    for (int turn = 0; turn < quarterTurns; ++turn) {
        // Right (1, 0) becomes up (0, -1), and four turns restore the direction.
        direction = {direction.y(), -direction.x()};
    }
    return direction;
}

QList<PointerEvent> DirectionEvents(QPointF previous, QPointF current) {
    return AxisEvents(previous.y(), current.y(), {Up, UpStart, UpStop}, {Down, DownStart, DownStop}) +
           AxisEvents(previous.x(), current.x(), {Left, LeftStart, LeftStop}, {Right, RightStart, RightStop});
}

QList<PointerEvent> EdgeEvents(QPointF movement, QPointF wanted, const QRectF& bounds) {
    QList<PointerEvent> events;
    // Without movement on an axis its edge is not reported, even if `wanted` lies outside the
    // bounds.
    if (movement.y() != 0 && (wanted.y() < bounds.top() || wanted.y() > bounds.bottom())) {
        events.append(wanted.y() < bounds.top() ? BoundUp : BoundDown);
    }
    if (movement.x() != 0 && (wanted.x() < bounds.left() || wanted.x() > bounds.right())) {
        events.append(wanted.x() < bounds.left() ? BoundLeft : BoundRight);
    }
    return events;
}

}  // namespace ovra
