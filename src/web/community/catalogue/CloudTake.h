#pragma once

#include "framework/scene/Callbacks.h"
#include "web/community/CloudRecords.h"

namespace ovra {

/// Takes a published resource into the user's own cloud: asks the service how much room is left, says so when the
/// resource does not fit, and otherwise takes it. `taken` runs once the service has taken it, after the user was told.
/// A failure is told too, and `answered` runs once the user has answered what was told. Both requests are calls of
/// `holder`, in the community screen's collection.
void TakeIntoCloud(QObject* holder, const ServerResource& resource, VoidMethod taken = {}, VoidMethod answered = {});

}  // namespace ovra
