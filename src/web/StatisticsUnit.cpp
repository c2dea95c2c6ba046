/*
 * Converts an event to a JSON record and back; both directions must use the same four keys, or
 * saved events would be refused when loaded.
 */
#include "web/StatisticsUnit.h"

namespace ovra {

std::optional<StatisticsUnit> StatisticsUnit::FromJson(const Json& record) {
    const auto user = AsInt(Member(record, "user"));
    const auto action = AsText(Member(record, "action"));
    const auto time = AsText(Member(record, "time"));
    // The message may be of whatever kind, even null, so only its presence is checked.
    if (!user || !action || !time || !record.contains("message")) {
        return std::nullopt;
    }
    return StatisticsUnit{.user = *user, .action = *action, .message = Member(record, "message"), .time = *time};
}

Json StatisticsUnit::GetJson() const {
    return {{"user", user}, {"action", action}, {"message", message}, {"time", time}};
}

}  // namespace ovra
