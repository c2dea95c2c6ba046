#include "framework/files/DeferredSave.h"

#include "framework/scene/CommonManager.h"
#include "platform/Shielded.h"

namespace ovra {

void DeferredSave::Request() {
    MarkChanged();
    if (!std::exchange(scheduled_, true)) {
        const auto write = [this] {
            scheduled_ = false;
            Flush();
        };
        CommonManager::Schedule(this, write, Frames{1});
    }
}

void DeferredSave::MarkChanged() {
    PendingSaves* all = PendingSaves::Instance();
    if (all && !std::exchange(pending_, true)) {
        all->saves_.removeIf([this](const DeferredSave* save) { return !save || save == this || !save->pending_; });
        all->saves_.append(this);
    }
}

void DeferredSave::Flush() {
    const PendingSaves* all = PendingSaves::Instance();
    if (std::exchange(pending_, false) && all && !all->dropping_) {
        saveNow_();
    }
}

void PendingSaves::FlushAll() {
    // One save may ask for another.
    while (!saves_.isEmpty()) {
        if (const QPointer<DeferredSave> save = saves_.takeFirst()) {
            RunShielded([&] { save->Flush(); });
        }
    }
}

}  // namespace ovra
