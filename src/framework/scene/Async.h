#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <type_traits>

#include <QObject>
#include <QThreadPool>

#include "framework/scene/Callbacks.h"
#include "platform/Published.h"

namespace ovra {

/// Background jobs. A job works on its own copies and touches nothing of the scene; its result comes back on the frame
/// thread, in a later frame, unless the owner has died by then.
class Async : public QObject, public Published<Async> {
    Q_OBJECT

public:
    /// Urgent jobs overtake the waiting ordinary ones. `InTurn` jobs run one at a time, in the order given.
    enum class Lane { Ordinary, Urgent, InTurn };

    /// A worker with nothing to do ends after this. A burst of jobs (a folder's pictures, a screen's files) starts as
    /// many workers as there are cores, and each one that stayed would keep its stack and the allocator's per-thread
    /// cache of freed blocks, which the freed memory cannot be given back through. Long enough that the workers of a
    /// screen in use stay, as starting them costs the frame thread at the next burst.
    static constexpr std::chrono::milliseconds kIdleWorkerLife{1000};

    Async();
    /// Waits for the running jobs, so that none of them writes into the next scene's files.
    ~Async() override;

    /// `updateWhileRunning` is called inside this call and then once a frame. A job that throws is logged, and
    /// `callback` gets a default-constructed result.
    template <typename Job, typename Result = std::invoke_result_t<Job>>
    static void OperationToDo(const QObject* owner, Job job,
                              std::type_identity_t<std::function<void(Result)>> callback = {},
                              VoidMethod updateWhileRunning = {}) {
        const auto result = std::make_shared<Result>();
        Instance()->Operation(
            owner, [job = std::move(job), result]() mutable { *result = job(); },
            [callback = std::move(callback), result] {
                if (callback) {
                    callback(std::move(*result));
                }
            },
            std::move(updateWhileRunning));
    }

    /// Like `OperationToDo`, but the result does not wait for a frame: it comes with the frame thread's next events.
    template <typename Job, typename Result = std::invoke_result_t<Job>>
    static void Promptly(const QObject* owner, Lane lane, Job job,
                         std::type_identity_t<std::function<void(Result)>> callback) {
        const auto result = std::make_shared<Result>();
        Instance()->Post(
            lane, [job = std::move(job), result]() mutable { *result = job(); },
            WhileAlive(owner, [callback = std::move(callback), result] { callback(std::move(*result)); }));
    }

private:
    void Post(Lane lane, VoidMethod work, VoidMethod deliver);
    void Operation(const QObject* owner, VoidMethod work, VoidMethod deliver, VoidMethod updateWhileRunning);

    QThreadPool pool_;
    QThreadPool inTurn_;
};

}  // namespace ovra
