#include "framework/Async.h"

#include "framework/CommonManager.h"
#include "platform/Shielded.h"

namespace ovra {

Async::~Async() {
    pool_.waitForDone();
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
