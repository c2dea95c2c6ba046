#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include "framework/scene/Callbacks.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/FrameLoop.h"

namespace ovra {

struct Frames {
    int count = 1;
};

/// The scene's scheduler: deferred, timed and polled actions. Each belongs to an owner and dies with it or with the
/// scene, and may join a named collection that is stopped at once. Without a scene, scheduling does nothing.
class CommonManager : public QObject, public Published<CommonManager> {
    Q_OBJECT

public:
    ~CommonManager() override;

    /// At the end of the current frame.
    static void Schedule(const QObject* owner, VoidMethod action, const QString& collection = {});
    /// In the n-th following frame; inside this call when the count is 0 or less.
    static void Schedule(const QObject* owner, VoidMethod action, Frames atFrame, const QString& collection = {});
    /// After that much scaled time.
    static void Schedule(const QObject* owner, VoidMethod action, Seconds afterTime, const QString& collection = {});
    /// Inside this call, then once a frame for as long as it answers true.
    static void ScheduleWhile(const QObject* owner, ReturnBoolMethod whileTrue, const QString& collection = {});

    /// Stops what is pending in the collection; false when nothing was.
    static bool RemoveSchedules(const QString& collection);

    [[nodiscard]] static QString GetUniqueString();
    /// `key` followed by the number after the highest one that follows `key` in `list`.
    [[nodiscard]] static QString GetCountKey(const QStringList& list, const QString& key);

    static void TurnOff();
    static void OpenURL(const QString& url);

    /// Calls `OnAppStart` on each script now, and `OnLateAppStart` at the end of the frame.
    void BroadcastAppStart(const QList<QPointer<SefuBehaviour>>& scripts);

signals:
    void openUrlRequested(const QString& url);

private:
    void Record(FrameLoop::Handle handle, const QString& collection);

    /// Entries without a collection are kept under the empty name, so that they too end with the scene.
    QHash<QString, QList<FrameLoop::Handle>> scheduleCollections_;
};

}  // namespace ovra
