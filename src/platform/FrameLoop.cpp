/*
 * Runs owned callbacks in numbered frames and keeps a real and a scaled clock for them. Entries
 * sit in one map under rising handles, so those of one phase run in the order they were added.
 * Once started, a single-shot timer counts the time passed, runs a frame and plans the next; Step
 * runs the same frame with the time handed in and no timer. When only waits are left, the timer is
 * set for the earliest of them.
 */
#include "platform/FrameLoop.h"

#include <QScopedValueRollback>

#include "platform/Shielded.h"

namespace ovra {
namespace {

// Bounds only the delta: after a stall of 2 seconds the real DeltaTime is 0.25, while Now has
// moved on by the whole 2.
constexpr Seconds kLongestDelta{0.25};
// Frame times add up with rounding errors; a wait of one second still ends in the thirtieth frame.
constexpr Seconds kTolerance{1e-6};

FrameLoop::Repeated Once(FrameLoop::Action action) {
    return [action = std::move(action)] {
        action();
        return false;
    };
}

}  // namespace

struct FrameLoop::Entry {
    QPointer<const QObject> owner;
    Repeated step;
    Phase phase = Phase::Routine;
    // Moved past the current frame at each run, which keeps an entry to one run a frame.
    quint64 firstFrame = 0;
    std::optional<Seconds> due;
    Clock clock = Clock::Scaled;
};

FrameLoop::FrameLoop() {
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        CatchUp();
        realDelta_ = sleeping_ ? kFrameTime : std::min(realTime_ - lastFrameAt_, kLongestDelta);
        RunFrame();
    });

    endOfFrameTimer_.setSingleShot(true);
    connect(&endOfFrameTimer_, &QTimer::timeout, this, [this] {
        if (!inFrame_) {
            const QScopedValueRollback running(inFrame_, true);
            RunPhase(Phase::EndOfFrame);
        }
        PlanNextFrame();
    });
}

FrameLoop::~FrameLoop() {
    // What the entries captured may call `Stop` as it dies.
    std::exchange(entries_, {}).clear();
}

void FrameLoop::Start() {
    wallClock_.start();
    PlanNextFrame();
}

void FrameLoop::Step(Seconds elapsed) {
    Advance(elapsed);
    realDelta_ = elapsed;
    RunFrame();
}

FrameLoop::Handle FrameLoop::EachFrame(const QObject* owner, Repeated step, Phase phase) {
    return Add({.owner = owner, .step = std::move(step), .phase = phase, .firstFrame = frame_ + 1});
}

FrameLoop::Handle FrameLoop::AtEndOfFrame(const QObject* owner, Action action) {
    if (wallClock_.isValid() && !inFrame_) {
        endOfFrameTimer_.start(0);
    }
    // With its first frame left at 0 the action can still run in the current frame; one added
    // while that phase runs is left for a later walk.
    return Add({.owner = owner, .step = Once(std::move(action)), .phase = Phase::EndOfFrame});
}

FrameLoop::Handle FrameLoop::After(const QObject* owner, Seconds wait, Action action, Clock clock) {
    return Add({.owner = owner,
                .step = Once(std::move(action)),
                .firstFrame = frame_ + 1,
                .due = Now(clock) + wait,
                .clock = clock});
}

void FrameLoop::Stop(Handle handle) {
    // Extracted first, so that the map is whole again when the entry's captures die.
    const auto stopped = entries_.extract(handle);
}

// The entry of a dead owner stays in the map until a walk comes across it, so the owner is checked
// too.
bool FrameLoop::IsPending(Handle handle) const {
    const auto found = entries_.find(handle);
    return found != entries_.end() && found->second->owner;
}

bool FrameLoop::IsAsleep() const {
    return std::ranges::none_of(entries_, [](const auto& pair) { return pair.second->owner && !pair.second->due; });
}

Seconds FrameLoop::Now(Clock clock) const {
    return clock == Clock::Real ? realTime_ + Uncounted() : scaledTime_ + Uncounted() * timeScale_;
}

Seconds FrameLoop::DeltaTime(Clock clock) const {
    return clock == Clock::Real ? realDelta_ : realDelta_ * timeScale_;
}

QDateTime FrameLoop::LocalTime() const {
    return SystemTime().addMSecs(calendarShift_);
}

void FrameLoop::SetLocalTime(const QDateTime& time) {
    calendarShift_ = SystemTime().msecsTo(time);
}

QDateTime FrameLoop::SystemTime() const {
    if (wallClock_.isValid()) {
        return QDateTime::currentDateTime();
    }
    return madeAt_.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(Now(Clock::Real)).count());
}

void FrameLoop::SetTimeScale(double scale) {
    // The time up to now must be counted at the old scale before the new one applies.
    CatchUp();
    timeScale_ = scale;
    PlanNextFrame();
}

FrameLoop::Handle FrameLoop::Add(Entry entry) {
    Q_ASSERT(entry.owner);
    // A timer already set for the next frame serves the new entry too; a sleeping loop may have to
    // wake earlier.
    const bool framesPlanned = !sleeping_ && frameTimer_.isActive();
    entries_.emplace(++lastHandle_, std::make_shared<Entry>(std::move(entry)));
    if (!framesPlanned) {
        PlanNextFrame();
    }
    return lastHandle_;
}

void FrameLoop::Advance(Seconds elapsed) {
    realTime_ += elapsed;
    scaledTime_ += elapsed * timeScale_;
}

void FrameLoop::CatchUp() {
    const Seconds elapsed = Uncounted();
    wallCounted_ += elapsed;
    Advance(elapsed);
}

Seconds FrameLoop::Uncounted() const {
    return wallClock_.isValid() ? Seconds(std::chrono::nanoseconds(wallClock_.nsecsElapsed())) - wallCounted_
                                : Seconds{};
}

void FrameLoop::RunFrame() {
    if (inFrame_) {
        return;  // A step is running an event loop of its own.
    }
    {
        const QScopedValueRollback running(inFrame_, true);
        // The frame number has not risen yet, so a step that ran at the end of the last frame does
        // not run here again.
        RunPhase(Phase::EndOfFrame);  // What was asked for between the frames.
        ++frame_;
        lastFrameAt_ = realTime_;
        for (const Phase phase : {Phase::Update, Phase::Routine, Phase::EndOfFrame}) {
            RunPhase(phase);
        }
    }
    PlanNextFrame();
}

void FrameLoop::RunPhase(Phase phase) {
    // Steps add and stop entries, so the walk goes by handle and leaves out those added on the way.
    const Handle last = lastHandle_;
    Handle handle = 0;
    for (auto next = entries_.begin(); next != entries_.end() && next->first <= last;
         next = entries_.upper_bound(handle)) {
        handle = next->first;
        // Shared, because a step may stop its own entry while it runs.
        const std::shared_ptr<Entry> entry = next->second;
        if (!entry->owner) {
            Stop(handle);
            continue;
        }
        const bool waiting = entry->due && Now(entry->clock) + kTolerance < *entry->due;
        if (entry->phase != phase || entry->firstFrame > frame_ || waiting) {
            continue;
        }
        entry->firstFrame = frame_ + 1;
        bool again = false;
        RunShielded([&] { again = entry->step(); });
        if (!again) {
            Stop(handle);
        }
    }
}

void FrameLoop::PlanNextFrame() {
    if (!wallClock_.isValid() || inFrame_) {
        return;
    }
    const Seconds nextFrame = lastFrameAt_ + kFrameTime - Now(Clock::Real);
    const bool wasSleeping = std::exchange(sleeping_, IsAsleep());
    if (wasSleeping && !sleeping_) {
        // After a long sleep the last frame is taken to be one frame time ago, which keeps the
        // sleep out of the next delta.
        lastFrameAt_ = std::max(lastFrameAt_, Now(Clock::Real) - kFrameTime);
    }

    std::optional<Seconds> wait;
    if (!sleeping_) {
        wait = nextFrame;
    } else {
        for (const auto& [handle, entry] : entries_) {
            // Turns what is left into real time: 1 scaled second at a scale of 0.5 takes 2. At a
            // scale of 0 a scaled wait cannot end, so it sets no timer.
            const double pace = entry->clock == Clock::Real ? 1 : timeScale_;
            if (entry->owner && pace > 0) {
                // Each entry with a living owner has a due time here, or the loop would not be
                // asleep.
                const Seconds left = std::max((*entry->due - Now(entry->clock)) / pace, nextFrame);
                wait = std::min(wait.value_or(left), left);
            }
        }
    }

    if (wait) {
        // Rounded up, so 33.3 ms becomes 34: a timer that fires before the due time would run a
        // frame for nothing.
        frameTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(*wait, Seconds{})));
    } else {
        frameTimer_.stop();
    }
}

}  // namespace ovra
