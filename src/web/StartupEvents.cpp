/*
 * Reports at start-up that the app was started and how the user's own lists have grown or shrunk.
 * The start goes through the statistics queue, while the lists are sent directly, as their counts
 * may be remembered only after arrival.
 */
#include "web/StartupEvents.h"

#include "platform/Preferences.h"
#include "web/ServerStatistics.h"

namespace ovra {
namespace {

/// `action` also names the preference that holds the count last reported.
void ReportWhenChanged(const QString& action, const QStringList& names) {
    const int count = static_cast<int>(names.size());
    // The default of -1 matches no length, so even an empty list is sent the first time. If it
    // does not arrive, the old count stays and the next start-up tries again.
    if (Preferences::GetInt(action, -1) != count) {
        ServerStatistics::SendInstantStatistics(action, names, [action, count] { Preferences::SetInt(action, count); });
    }
}

}  // namespace

void ReportStartup(const ReportSource& source, const UserInventory& inventory) {
    ServerStatistics::AddStatistic("application_start", {{"customPictograms", inventory.ownSymbolNames.size()},
                                                         {"device", source.DescribeDevice()}});
    ReportWhenChanged("customList", inventory.ownSymbolNames);
    ReportWhenChanged("books", inventory.viewIDs);
    ReportWhenChanged("tables", inventory.tableNames);
}

}  // namespace ovra
