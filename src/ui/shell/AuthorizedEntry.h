#pragma once

#include "platform/FrameLoop.h"
#include "ui/controls/Selectable.h"

namespace ovra {

/// The access lock: while it is on, what only a carer should do waits for the password. Nothing is remembered, so
/// every guarded action asks again. After a few wrong passwords in a row, each further try waits a little longer, also
/// after a restart.
class AuthorizedEntry : public AccessGuard {
public:
    /// Wrong passwords in a row that cost no wait.
    static constexpr int kFreeTries = 5;
    static constexpr Seconds kFirstPause{5};
    static constexpr Seconds kLongestPause{30};

    /// Goes on with the wrong passwords of the last run, and with what is left of their pause.
    AuthorizedEntry();

    void Knock(VoidMethod action) override;
    /// For an action that is guarded only while the choice setting `keyName` is at index 1.
    static void Knock(VoidMethod action, const QString& keyName);

    /// How long the next try must still wait; none while tries are free.
    [[nodiscard]] Seconds Pause() const;

private:
    void Check(const QString& typed, const VoidMethod& action);
    /// Starts the count of wrong passwords again.
    void Forget();
    /// Tells how long the next try must wait, when it must.
    bool TellWhilePaused();

    int wrongInARow_ = 0;
    Seconds pausedUntil_{};
};

}  // namespace ovra
