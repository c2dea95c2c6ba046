#include "framework/scene/Async.h"

#include "framework/scene/CommonManager.h"
#include "platform/Shielded.h"

namespace ovra {
namespace {

/// A worker with nothing to do ends after this. A burst of jobs (a folder's pictures, a screen's files) starts as
/// many workers as there are cores, and each one that stayed would keep its stack and the allocator's per-thread
/// cache of freed blocks, which the freed memory cannot be given back through. Starting a worker again costs far
/// less than the jobs that need it.
constexpr int kIdleWorkerMs = 500;

}  // namespace

Async::Async() {
    inTurn_.setMaxThreadCount(1);
    pool_.setExpiryTimeout(kIdleWorkerMs);
    inTurn_.setExpiryTimeout(kIdleWorkerMs);
}

Async::~Async() {
    pool_.waitForDone();
    inTurn_.waitForDone();
}

void Async::Post(Lane lane, VoidMethod work, VoidMethod deliver) {
    auto run = [this, work = std::move(work), deliver = std::move(deliver)]() mutable {
        RunShielded(work);
        // Moved, so that what the callback holds is destroyed on the frame thread.
        QMetaObject::invokeMethod(
            this, [deliver = std::move(deliver)] { RunShielded(deliver); }, Qt::QueuedConnection);
    };
    QThreadPool& pool = lane == Lane::InTurn ? inTurn_ : pool_;
    pool.start(std::move(run), lane == Lane::Urgent ? 1 : 0);
}

void Async::Operation(const QObject* owner, VoidMethod work, VoidMethod deliver, VoidMethod updateWhileRunning) {
    const auto isDone = std::make_shared<std::atomic_bool>(false);

    // Polled before the job starts, so that the result never arrives inside this call.
    CommonManager::ScheduleWhile(owner, [isDone, deliver = std::move(deliver), update = std::move(updateWhileRunning)] {
        if (*isDone) {
            deliver();
            return false;
        }
        if (update) {
            update();
        }
        return true;
    });

    pool_.start([isDone, work = std::move(work)] {
        RunShielded(work);
        *isDone = true;
    });
}

}  // namespace ovra
