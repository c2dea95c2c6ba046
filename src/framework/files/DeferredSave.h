#pragma once

#include <QList>
#include <QObject>

#include "framework/scene/Callbacks.h"
#include "platform/Published.h"

namespace ovra {

/// A file that is rewritten one frame after it changed, once however often it was asked for. Make it a member of the
/// object that it saves.
class DeferredSave : public QObject {
public:
    explicit DeferredSave(VoidMethod saveNow) : saveNow_(std::move(saveNow)) {}

    /// Saves a frame later, so that fields set right after this call are written too.
    void Request();
    /// Notes a change without scheduling: it is written by `Flush`, or when the scene ends.
    void MarkChanged();
    /// Saves now if anything is pending.
    void Flush();
    void Cancel() { pending_ = false; }

    [[nodiscard]] bool IsPending() const { return pending_; }

private:
    VoidMethod saveNow_;
    bool pending_ = false;
    bool scheduled_ = false;
};

/// The scene's unwritten changes. They are written before a quit or a restart.
class PendingSaves : public Published<PendingSaves> {
public:
    void FlushAll();
    /// For clearing or restoring data: from now until the scene ends, no deferred save is written.
    void DropAll() { dropping_ = true; }

private:
    friend class DeferredSave;

    QList<QPointer<DeferredSave>> saves_;
    bool dropping_ = false;
};

}  // namespace ovra
