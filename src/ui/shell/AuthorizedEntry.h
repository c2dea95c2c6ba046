#pragma once

#include "ui/controls/Selectable.h"

namespace ovra {

/// The access lock: while it is on, what only a carer should do waits for the password. Nothing is remembered, so
/// every guarded action asks again.
class AuthorizedEntry : public AccessGuard {
public:
    void Knock(VoidMethod action) override;
    /// For an action that is guarded only while the choice setting `keyName` is at index 1.
    static void Knock(VoidMethod action, const QString& keyName);
};

}  // namespace ovra
