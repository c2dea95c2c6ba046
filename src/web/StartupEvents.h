#pragma once

#include <QStringList>

#include "web/ReportSource.h"

namespace ovra {

/// What the user has made, as the start-up reports it.
struct UserInventory {
    QStringList ownSymbolNames;
    QStringList viewIDs;
    QStringList tableNames;
};

/// Queues "application_start", and sends each list whose length has changed since it last arrived.
void ReportStartup(const ReportSource& source, const UserInventory& inventory);

}  // namespace ovra
