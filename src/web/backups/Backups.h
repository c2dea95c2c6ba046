#pragma once

#include <QDateTime>
#include <QObject>

#include "framework/scene/Callbacks.h"
#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Published.h"

namespace ovra {

/// One backup file in the account's folder.
struct BackupFile {
    QString path;
    QString name;
    QDateTime created;
};

/// Makes, lists, deletes and restores the backups of the user's data: one gzip package archive a backup, in a folder
/// of the account's own under the shared storage. A restore is put together beside the data folder and swapped in
/// whole, so that a damaged file, a full disk or a kill costs nothing of the data there is.
class Backups : public QObject, public Published<Backups> {
    Q_OBJECT

public:
    static constexpr auto kBackupsDirName = "OVRA_Backups";
    /// What a restore leaves free on the disk, for the app and everything else on it.
    static constexpr qint64 kKeptFree = qint64{64} * 1024 * 1024;

    Backups() = default;

    /// Every part of the data folder that a backup holds.
    [[nodiscard]] static QStringList Parts();
    /// What a backup leaves out, as its top-level names in the data folder: copies of the web service's data, fetched
    /// anew, and what the app keeps for itself alone. A restore keeps those of the data folder as they are.
    [[nodiscard]] static QStringList PartsLeftOut();

    /// The shared folder of all accounts' backups.
    [[nodiscard]] static QString BackupPath();
    /// Where a backups folder lies under the storage root, and under the downloads folder, for a carer who looks for
    /// backups put there by hand. Neither is made.
    [[nodiscard]] static QString BackupsPathUnderTheRoot();
    [[nodiscard]] static QString BackupsPathUnderTheDownload();
    /// This account's backups. The account is the one signed in when this is first asked, and stays the same until the
    /// next restart.
    [[nodiscard]] QString UserBackupPath() const;
    /// Newest first. Only whole backups: one being written has another name until it is done.
    [[nodiscard]] QList<BackupFile> List() const;

    /// Writes a new backup of the data folder. `done` learns whether it was made; a failure has been told to the user
    /// with its reason, and leaves no file behind.
    void CreateNew(BoolMethod done = {});
    /// Asks first. A restore that succeeds ends in a restart.
    void AskAndRestore(const QString& path);
    /// Restores without asking, keeping the current access password. `done` learns whether the data was replaced;
    /// when it was not, the user has been told and the data is as it was.
    void Load(const QString& path, BoolMethod done);
    /// Asks first; `done` runs once the file is gone.
    void AskAndDelete(const QString& path, VoidMethod done = {});
    /// Answers whether the file is gone. A failure is only logged.
    static bool Delete(const QString& path);

    /// Applies the preferences of a restore that was swapped in, when a kill came before they were; run at the start,
    /// once the preferences are read and before anything uses them.
    static void ApplyRestoredHeader();

    /// Whether the account named in a backup's header is another than the one signed in now. A header that names none
    /// is taken.
    [[nodiscard]] static bool IsAnotherAccount(const Json& parameters, const QString& accountID);

    /// While a backup is being made or restored, `CreateNew` and `Load` do nothing.
    [[nodiscard]] bool IsBusy() const { return busy_; }

    /// A restore stops, with the data as it was, before it would leave less than this free on the disk.
    qint64 keepFree = kKeptFree;

private:
    /// A restore that did not replace the data. `fault` is the disk's, when a file could not be written; otherwise
    /// `found`, a Polish source, says what was wrong with the backup.
    void Failed(const BoolMethod& done, FileFault fault = FileFault::None, const QString& found = {});
    void Commit(const BoolMethod& done);

    [[nodiscard]] QString AccountID() const;

    mutable std::optional<QString> accountID_;
    bool busy_ = false;
};

}  // namespace ovra
