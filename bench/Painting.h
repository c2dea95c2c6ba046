#pragma once

#include <QQuickWindow>

#include "bench/Waiting.h"

// What a figure and its floor do alike, so that both sides are measured the same way. Only Qt.
namespace ovra::bench {

/// The first tap of either side is left out alike, since it also pays for what runs once in a process. The first visit
/// to every other folder is counted, as the user meets it too.
inline constexpr int kWarmUpTaps = 1;
inline constexpr Seconds kStepLimit{30};
/// The steps of the figures of the longest frame, and the steps before them, taken alike in the app and on the floor.
inline constexpr int kFrameSteps = 20;
inline constexpr int kFrameWarmUp = 3;
/// A page step or a letter at most this often, as a user who reads what appears.
inline constexpr Seconds kPace{0.3};
/// The entries that the figures of scrolling and searching go through.
inline constexpr int kScrolledEntries = 5000;
/// Before memory is measured.
inline constexpr Seconds kCalmBeforeMemory{3};

[[nodiscard]] inline double Ms(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

/// Notes the first frame whose scene was taken over while `complete` held: that frame shows the complete picture.
/// The scene graph's software loop synchronises on this thread, after the items were polished.
class PaintWatch : public QObject {
public:
    PaintWatch(QQuickWindow& window, const FrameClock& clock) : clock_(clock) {
        connect(
            &window, &QQuickWindow::beforeSynchronizing, this,
            [this] { synchronisedComplete_ = complete_ && complete_(); }, Qt::DirectConnection);
        // The clock heard the swap first, so its last one is this frame's.
        connect(&window, &QQuickWindow::frameSwapped, this, [this] {
            if (std::exchange(synchronisedComplete_, false) && painted_ < 0) {
                painted_ = clock_.Swaps().last();
                complete_ = {};
            }
        });
    }

    void Arm(std::function<bool()> complete) {
        painted_ = -1;
        synchronisedComplete_ = false;
        complete_ = std::move(complete);
    }
    /// On the frame clock; -1 until then.
    [[nodiscard]] qint64 Painted() const { return painted_; }

private:
    const FrameClock& clock_;
    std::function<bool()> complete_;
    bool synchronisedComplete_ = false;
    qint64 painted_ = -1;
};

/// Waits until the armed condition has been painted; false when `limit` passed first.
bool WaitUntilPainted(QQuickWindow& window, const FrameClock& clock, const PaintWatch& watch,
                      Seconds limit = kStepLimit);

/// Asks for a frame as soon as one is on the screen, as an animation does, so that every gap between frames is time
/// that the window could not draw in.
class Ticker {
public:
    explicit Ticker(QQuickWindow& window) {
        connection_ = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, &QQuickWindow::update,
                                       Qt::QueuedConnection);
        window.update();
    }
    ~Ticker() { QObject::disconnect(connection_); }
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

private:
    QMetaObject::Connection connection_;
};

/// Takes `kFrameWarmUp` + `kFrameSteps` steps at the pace, each until a frame drawn after it finds `painted` answering
/// true, and answers the longest frame of the measured ones. `painted` is asked once a frame, as the frame is swapped:
/// asked at every wake-up, its walk through the items would stand between the frames that are measured.
double LongestFrameOfSteps(QQuickWindow& window, FrameClock& frames, const std::function<void(int)>& step,
                           const std::function<bool()>& painted);

}  // namespace ovra::bench
