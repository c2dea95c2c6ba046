#pragma once

#include "bench/AppRun.h"

namespace ovra::bench {

/// Opens the screen of every module in turn, as a user would get there, waits until it is painted with its pictures,
/// and goes back to the home menu. Answers the surfaces that were on top, one for each visit, in the order of the
/// visits; throws when a screen did not open or the way home did not lead there.
QStringList VisitEveryModule(AppRun& app);

}  // namespace ovra::bench
