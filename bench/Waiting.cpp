/*
 * Keeps the event loop of the calling thread turning while a probe waits, and notes the time of
 * each frame. A moment passed to the frame clock must come from its own `Now`, as swaps are
 * counted from its start.
 */
#include "bench/Waiting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace ovra::bench {

FrameClock::FrameClock(QQuickWindow& window) {
    clock_.start();
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { swaps_.append(clock_.nsecsElapsed()); });
}

int FrameClock::FramesSince(qint64 moment) const {
    return static_cast<int>(std::ranges::count_if(swaps_, [&](qint64 swap) { return swap > moment; }));
}

// The first gap counts from `from` itself: from 0, swaps at 10, 30 and 45 ms give 20. Time after
// the last swap is not counted, and no swap gives 0.
double FrameClock::LongestFrameMs(qint64 from, qint64 to) const {
    qint64 longest = 0;
    qint64 previous = from;
    for (const qint64 swap : swaps_) {
        if (swap > from && swap <= to) {
            longest = std::max(longest, swap - previous);
            previous = swap;
        }
    }
    return static_cast<double>(longest) / 1e6;
}

bool WaitUntil(const std::function<bool()>& done, Seconds limit) {
    // Wakes the thread now and then for a condition that no event announces; without it the wait would spin.
    constexpr std::chrono::milliseconds kTick{2};
    QTimer tick;
    tick.start(kTick);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.nsecsElapsed() > static_cast<qint64>(limit.count() * 1e9)) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // `processEvents` leaves deferred deletions alone, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void WaitFor(Seconds time) {
    QElapsedTimer clock;
    clock.start();
    // The doubled limit lets the condition end the wait first.
    WaitUntil([&] { return clock.nsecsElapsed() > static_cast<qint64>(time.count() * 1e9); }, time * 2);
}

void Calm(Seconds time) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(static_cast<qint64>(time.count() * 1000)), &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace ovra::bench
