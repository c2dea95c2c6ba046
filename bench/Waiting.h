#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QQuickWindow>

#include "platform/FrameLoop.h"

// Waiting and frame timing, which the probes of the app and those of the bare floors share. Only Qt.
namespace ovra::bench {

/// Records when each frame of a window was handed to the screen, on one clock with `Now`.
class FrameClock : public QObject {
public:
    explicit FrameClock(QQuickWindow& window);

    /// Nanoseconds since this clock was made.
    [[nodiscard]] qint64 Now() const { return clock_.nsecsElapsed(); }
    [[nodiscard]] const QList<qint64>& Swaps() const { return swaps_; }
    [[nodiscard]] int FramesSince(qint64 moment) const;
    /// The longest time between two frames within [from, to], in milliseconds; from the first frame after `from`.
    [[nodiscard]] double LongestFrameMs(qint64 from, qint64 to) const;

private:
    QElapsedTimer clock_;
    QList<qint64> swaps_;
};

/// Handles events until `done` answers true; false when `limit` passed first.
bool WaitUntil(const std::function<bool()>& done, Seconds limit = Seconds{60});
/// Handles events for that long.
void WaitFor(Seconds time);
/// Lets the process run undisturbed for that long: unlike `WaitFor`, nothing here wakes it.
void Calm(Seconds time);

}  // namespace ovra::bench
