#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "platform/Published.h"

namespace ovra {

using Seconds = std::chrono::duration<double>;

/// Scaled time follows the time scale; real time does not.
enum class Clock { Scaled, Real };

/// The app's clock and its frames, independent of drawing. Once started it runs 30 frames a second while anything
/// needs frames and sleeps otherwise. Tests do not start it and call `Step` themselves.
///
/// Everything it runs belongs to an owner and is dropped when that owner dies.
class FrameLoop : public QObject, public Published<FrameLoop> {
    Q_OBJECT

public:
    using Handle = quint64;
    using Action = std::function<void()>;
    /// Answers whether it wants to run in the next frame too.
    using Repeated = std::function<bool()>;

    /// The order within a frame.
    enum class Phase { Update, Routine, EndOfFrame };

    static constexpr Seconds kFrameTime{1.0 / 30};

    FrameLoop();
    ~FrameLoop() override;

    void Start();
    /// Lets `elapsed` pass and runs one frame.
    void Step(Seconds elapsed = kFrameTime);

    /// Calls `step` in every frame from the next one on, until it answers false.
    Handle EachFrame(const QObject* owner, Repeated step, Phase phase = Phase::Update);
    /// Between two frames, "the end of the frame" is as soon as the current event has been handled.
    Handle AtEndOfFrame(const QObject* owner, Action action);
    /// The loop sleeps through the wait unless something else needs frames.
    Handle After(const QObject* owner, Seconds wait, Action action, Clock clock = Clock::Scaled);

    void Stop(Handle handle);
    [[nodiscard]] bool IsPending(Handle handle) const;
    /// Whether nothing needs the next frame.
    [[nodiscard]] bool IsAsleep() const;

    /// The time since the loop was made.
    [[nodiscard]] Seconds Now(Clock clock = Clock::Scaled) const;
    /// The length of the current frame. Sleep does not count, and a stall counts only in part.
    [[nodiscard]] Seconds DeltaTime(Clock clock = Clock::Scaled) const;
    [[nodiscard]] quint64 FrameCount() const { return frame_; }

    /// The date and time on the device's calendar. A running loop asks the system, so that the time that the device
    /// slept counts; a stepped one counts the real time of its steps from when it was made.
    [[nodiscard]] QDateTime LocalTime() const;
    /// Moves the calendar, which runs on from there.
    void SetLocalTime(const QDateTime& time);

    [[nodiscard]] double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale);

private:
    struct Entry;

    Handle Add(Entry entry);
    void Advance(Seconds elapsed);
    void CatchUp();
    void RunFrame();
    void RunPhase(Phase phase);
    void PlanNextFrame();
    [[nodiscard]] Seconds Uncounted() const;
    [[nodiscard]] QDateTime SystemTime() const;

    std::map<Handle, std::shared_ptr<Entry>> entries_;
    Handle lastHandle_ = 0;
    quint64 frame_ = 0;
    double timeScale_ = 1;
    Seconds realTime_{};
    Seconds scaledTime_{};
    Seconds realDelta_ = kFrameTime;
    Seconds lastFrameAt_ = -kFrameTime;
    bool inFrame_ = false;
    bool sleeping_ = true;
    QElapsedTimer wallClock_;
    QDateTime madeAt_ = QDateTime::currentDateTime();
    qint64 calendarShift_ = 0;
    Seconds wallCounted_{};
    QTimer frameTimer_;
    QTimer endOfFrameTimer_;
};

}  // namespace ovra
