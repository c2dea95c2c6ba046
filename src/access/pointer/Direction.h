#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRectF>

// Where the virtual pointer is asked to go, and the events that tell of it. As everywhere, y grows downwards.
namespace ovra {

enum class PointerEvent {
    BoundUp,
    BoundDown,
    BoundLeft,
    BoundRight,
    Up,
    UpStart,
    UpStop,
    Down,
    DownStart,
    DownStop,
    Left,
    LeftStart,
    LeftStop,
    Right,
    RightStart,
    RightStop,
    AnyKey,
    KeyStart,
    KeyStop,
};

/// The direction in a packet of the Bluetooth joystick; none when the packet leaves it as it was.
[[nodiscard]] std::optional<QPoint> ReadPacket(const QByteArray& packet);

/// For a joystick that is mounted turned: each quarter turn makes "up" go where "left" did.
[[nodiscard]] QPointF Rotate(QPointF direction, int quarterTurns);

/// What starts, goes on and stops between the movements of two frames; the vertical axis first.
[[nodiscard]] QList<PointerEvent> DirectionEvents(QPointF previous, QPointF current);
/// The edges that a movement to `wanted` pushes against.
[[nodiscard]] QList<PointerEvent> EdgeEvents(QPointF movement, QPointF wanted, const QRectF& bounds);

}  // namespace ovra
