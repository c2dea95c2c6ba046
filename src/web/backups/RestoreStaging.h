#pragma once

#include <QStringList>

#include "platform/AtomicFile.h"
#include "platform/Json.h"

// Turns a backup extracted into the staging folder into a whole data folder, ready to be swapped in. Runs on a job.
namespace ovra {

struct StagingPlan {
    QString data;
    QString staging;
    /// What a backup holds; anything else that it brought along is dropped.
    QStringList parts;
    /// Parts that older backups lack: the data folder's own are kept when the backup has none.
    QStringList keptWhenMissing;
    /// The access password of this device, as the settings file stores it: its hash.
    QString storedPassword;
    /// Whether the access lock of this device is on: a restore keeps it as it keeps the password.
    bool locked = false;
    /// The preferences that the backup's header carries, written into the staging folder as `kRestoredHeaderFile`:
    /// they are swapped in with the data, and applied once the swap is done.
    Json header;
};

/// The header of a restore that has been swapped in and whose preferences have not yet been applied, in the data
/// folder. A backup does not hold it.
inline constexpr auto kRestoredHeaderFile = "restoredPreferences.json";

/// Fills in from the data folder what the backup leaves out, puts this device's access lock into the restored
/// settings, and writes the header beside them.
[[nodiscard]] WriteResult CompleteStaging(const StagingPlan& plan);

/// Puts this device's access lock into a restored settings file: its password as stored, and whether the lock is on,
/// whatever rows the file had for them. A file that is missing, or that the settings would not take, is set aside
/// and replaced by one that holds the lock alone, so that the defaults come in around it. A category row that names no
/// setting of the file goes, as the settings screen would take it for a damaged file and start from the defaults.
[[nodiscard]] WriteResult KeepAccessLock(const QString& settingsFile, const QString& storedPassword, bool locked);

}  // namespace ovra
