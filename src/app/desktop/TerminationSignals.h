#pragma once

#include <QSocketNotifier>

#include "framework/scene/Callbacks.h"

namespace ovra {

/// Turns SIGTERM, SIGINT and SIGHUP into a call on the frame thread, so that the app can save before it ends.
class TerminationSignals {
public:
    explicit TerminationSignals(VoidMethod onSignal);

private:
    QSocketNotifier notifier_;
};

}  // namespace ovra
