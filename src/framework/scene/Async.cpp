#include "framework/scene/Async.h"

#include "framework/scene/CommonManager.h"
#include "platform/Shielded.h"

namespace ovra {
Async::Async() {
    inTurn_.setMaxThreadCount(1);
    pool_.setExpiryTimeout(static_cast<int>(kIdleWorkerLife.count()));
    inTurn_.setExpiryTimeout(static_cast<int>(kIdleWorkerLife.count()));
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
