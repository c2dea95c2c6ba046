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
    /// The access password of this device, as the settings file stores it.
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

/// Puts `storedPassword` into the settings file's password row, and whether the lock is on into its row. A file that
/// cannot be read, or has no such row, is left as it is: the restored settings then keep their own.
[[nodiscard]] WriteResult KeepAccessLock(const QString& settingsFile, const QString& storedPassword, bool locked);

}  // namespace ovra
