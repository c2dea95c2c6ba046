/*
 * Waits for changes to reach the screen, either one change noted by an armed watch or a paced
 * series of steps whose longest frame is answered.
 */
#include "bench/Painting.h"

namespace ovra::bench {

bool WaitUntilPainted(QQuickWindow& window, const FrameClock& clock, const PaintWatch& watch, Seconds limit) {
    constexpr qint64 kStalled = 100'000'000;
    // Stands in for a last frame that is missing or older than this call, so an idle window gets
    // its full 100 ms before it is nudged.
    const qint64 start = clock.Now();
    return WaitUntil(
        [&] {
            // A change asks for its frame by itself. This only keeps one that forgot from stalling the run, and the
            // time lost waiting for it is counted.
            const qint64 lastFrame = clock.Swaps().isEmpty() ? start : std::max(start, clock.Swaps().last());
            if (clock.Now() - lastFrame > kStalled) {
                window.update();
            }
            return watch.Painted() >= 0;
        },
        limit);
}

double LongestFrameOfSteps(QQuickWindow& window, FrameClock& frames, const std::function<void(int)>& step,
                           const std::function<bool()>& painted) {
    qint64 from = 0;
    for (int index = 0; index < kFrameWarmUp + kFrameSteps; ++index) {
        // Measuring starts with step 3, so the warm-up's frames are left out.
        if (index == kFrameWarmUp) {
            from = frames.Now();
        }
        QElapsedTimer clock;
        clock.start();
        bool shown = false;
        step(index);
        const QMetaObject::Connection check =
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { shown = shown || painted(); });
        const bool done = WaitUntil([&] { return shown; }, Seconds{30});
        // The handler refers to this round's `shown`, so it has to go before the round ends, also
        // when the step failed.
        QObject::disconnect(check);
        if (!done) {
            throw std::runtime_error("A step was not painted");
        }
        // Counted from the step's start: one painted after 0.1 s waits 0.2 s more, one slower than
        // 0.3 s not at all.
        WaitUntil([&] { return clock.nsecsElapsed() >= static_cast<qint64>(kPace.count() * 1e9); });
    }
    return frames.LongestFrameMs(from, frames.Now());
}

}  // namespace ovra::bench
