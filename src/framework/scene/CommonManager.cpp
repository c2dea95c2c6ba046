/*
 * Turns requests for later work into frame-loop entries and files each entry's handle under a
 * collection name, so that a group can be stopped together. The overload that counts frames is
 * built on ScheduleWhile; the other two go to the frame loop directly, and all of them end in
 * Record. RemoveSchedules and the destructor take handles out of that same table before stopping
 * them.
 */
#include "framework/scene/CommonManager.h"

#include <QUuid>

#include "platform/SceneHost.h"
#include "platform/Shielded.h"

namespace ovra {
namespace {

FrameLoop& Loop() {
    return *FrameLoop::Instance();
}

// The pointer is read anew at each step, so a script destroyed by an earlier hook is skipped. Each
// hook is shielded separately, so that one that throws does not keep the later scripts from
// theirs.
void CallEach(const QList<QPointer<SefuBehaviour>>& scripts, void (SefuBehaviour::*hook)()) {
    for (SefuBehaviour* script : scripts) {
        if (script) {
            RunShielded([&] { (script->*hook)(); });
        }
    }
}

}  // namespace

CommonManager::~CommonManager() {
    // The table is emptied first, so that nothing reached from Stop can alter the lists being
    // walked.
    for (const auto& handles : std::exchange(scheduleCollections_, {})) {
        for (const FrameLoop::Handle handle : handles) {
            Loop().Stop(handle);
        }
    }
}

void CommonManager::Schedule(const QObject* owner, VoidMethod action, const QString& collection) {
    if (CommonManager* self = Instance()) {
        self->Record(Loop().AtEndOfFrame(owner, std::move(action)), collection);
    }
}

void CommonManager::Schedule(const QObject* owner, VoidMethod action, Frames atFrame, const QString& collection) {
    // With a count of 2, the call inside ScheduleWhile lowers it to 1, the next frame to 0, and
    // the frame after that runs the action.
    const auto countDown = [action = std::move(action), left = atFrame.count]() mutable {
        if (left-- > 0) {
            return true;
        }
        action();
        return false;
    };
    ScheduleWhile(owner, countDown, collection);
}

void CommonManager::Schedule(const QObject* owner, VoidMethod action, Seconds afterTime, const QString& collection) {
    if (CommonManager* self = Instance()) {
        self->Record(Loop().After(owner, afterTime, std::move(action)), collection);
    }
}

void CommonManager::ScheduleWhile(const QObject* owner, ReturnBoolMethod whileTrue, const QString& collection) {
    if (!Instance()) {
        return;
    }
    const QPointer<const QObject> alive(owner);
    // Stays false when the first call throws, so a failing action is not repeated.
    bool goAhead = false;
    RunShielded([&] { goAhead = whileTrue(); });
    // The first call may have destroyed the owner. A null owner also ends here, after that one
    // call.
    if (goAhead && alive) {
        Instance()->Record(Loop().EachFrame(owner, std::move(whileTrue), FrameLoop::Phase::Routine), collection);
    }
}

bool CommonManager::RemoveSchedules(const QString& collection) {
    // The empty name holds the entries that were given no collection, which have nothing to do
    // with each other.
    if (!Instance() || collection.isEmpty()) {
        return false;
    }
    bool existed = false;
    for (const FrameLoop::Handle handle : Instance()->scheduleCollections_.take(collection)) {
        // Asked before Stop, as finished handles stay listed until Record sweeps them; their
        // presence alone does not mean that something was pending.
        existed = existed || Loop().IsPending(handle);
        Loop().Stop(handle);
    }
    return existed;
}

QString CommonManager::GetUniqueString() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString CommonManager::GetCountKey(const QStringList& list, const QString& key) {
    if (key.isNull()) {
        Log::Error("Given key is null!");
    }
    // With the key "Board", the list "Board", "Board3", "Boardx" gives "Board4", since an empty or
    // non-numeric rest is ignored. Without a numbered match the result is "Board0". The wider type
    // lets the largest int be followed by its successor.
    qint64 highest = -1;
    for (const QString& text : list) {
        if (text.startsWith(key)) {
            bool parsed = false;
            const int number = text.mid(key.size()).toInt(&parsed);
            highest = parsed ? std::max<qint64>(highest, number) : highest;
        }
    }
    return key + QString::number(highest + 1);
}

void CommonManager::TurnOff() {
    SceneHost::Instance()->Quit();
}

void CommonManager::OpenURL(const QString& url) {
    if (CommonManager* self = Instance()) {
        emit self->openUrlRequested(url);
    }
}

void CommonManager::BroadcastAppStart(const QList<QPointer<SefuBehaviour>>& scripts) {
    CallEach(scripts, &SefuBehaviour::OnAppStart);
    // The list is copied as guarded pointers, so a script that dies before the frame ends is
    // skipped.
    Schedule(this, [scripts] { CallEach(scripts, &SefuBehaviour::OnLateAppStart); });
}

void CommonManager::Record(FrameLoop::Handle handle, const QString& collection) {
    QList<FrameLoop::Handle>& handles = scheduleCollections_[collection];
    // Finished entries are swept out only when the list would have to grow.
    if (handles.size() == handles.capacity()) {
        handles.removeIf([](FrameLoop::Handle known) { return !Loop().IsPending(known); });
    }
    handles.append(handle);
}

}  // namespace ovra
