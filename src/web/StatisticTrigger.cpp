/*
 * Turns switching on and off into two statistics, the second with the time between them.
 * `enabledAt_` is both the state and the start time: on at 12 s and off at 15.5 s reports 3.5
 * seconds, with three decimals.
 */
#include "web/StatisticTrigger.h"

#include "web/ReportSource.h"
#include "web/ServerStatistics.h"

namespace ovra {

void StatisticTrigger::SetEnabled(bool enabled) {
    if (enabled == enabledAt_.has_value()) {
        return;
    }
    const Seconds now = FrameLoop::Instance()->Now(Clock::Real);
    if (enabled) {
        enabledAt_ = now;
        if (options_.enableOnStart) {
            ServerStatistics::AddStatistic(options_.action + "_enable", options_.message);
        }
        return;
    }
    const Seconds shown = now - *std::exchange(enabledAt_, std::nullopt);
    if (options_.sendCloseWithTimeOnDisable) {
        ServerStatistics::AddStatistic(options_.action + "_disable", FormatSeconds(shown));
    }
}

}  // namespace ovra
