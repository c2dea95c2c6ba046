#include "web/backups/Backups.h"

#include <QDir>

#include "data/user/CustomData.h"
#include "framework/archive/Archivizer.h"
#include "framework/files/DeferredSave.h"
#include "framework/files/IO.h"
#include "framework/scene/Async.h"
#include "framework/scene/Notices.h"
#include "framework/system/AndroidJavaUti.h"
#include "platform/FolderSwap.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "settings/Config_OVRA.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "web/backups/RestoreStaging.h"

namespace ovra {
namespace {

constexpr auto kFilePrefix = "User_backup_";
constexpr auto kFileSuffix = ".gzip";
constexpr auto kDateFormat = "dd-MM-yyyy_HH-mm-ss";
constexpr auto kAccountKey = "USER_ID";

QString PasswordAsStored() {
    const auto password = Settings::Get<InputFieldObj>("password");
    return password ? password->GetValue() : QString();
}

/// A new name each second; a second backup within the same one waits for a name of its own.
QString NewBackupName(const QDir& folder) {
    QDateTime now = QDateTime::currentDateTime();
    QString name;
    do {
        name = kFilePrefix + now.toString(kDateFormat) + kFileSuffix;
        now = now.addSecs(1);
    } while (folder.exists(name));
    return name;
}

/// Why a restore did not happen, as a Polish source: the disk's fault when a file could not be written, else what the
/// backup itself was found to be.
QString WhyNotRestored(FileFault fault, const QString& found) {
    switch (fault) {
        case FileFault::NoRoom:
            return "Na dysku brakuje miejsca."_pl;
        case FileFault::NotAllowed:
            return "Plik lub jego folder jest tylko do odczytu albo aplikacja nie ma prawa go zmieniać."_pl;
        case FileFault::None:
            return found.isEmpty() ? "Przyczyna jest nieznana."_pl : found;
        default:
            return "Przyczyna jest nieznana."_pl;
    }
}

void ShowLoadFailed(const QString& why, VoidMethod accept) {
    const QString message = Lang::Get("fileLoad_failed") + u'\n' + TextTranslationModule::GetWord(why) + u'\n' +
                            TextTranslationModule::GetWord("Twoje dane zostały bez zmian."_pl);
    Notices::Instance()->Inform(Lang::Get("error"), message, std::move(accept), InfoType::Error);
}

}  // namespace

QString Backups::AccountID() const {
    if (!accountID_) {
        accountID_ = Preferences::GetString(kAccountKey);
    }
    return *accountID_;
}

QString Backups::UserBackupPath() const {
    return QDir(BackupPath()).filePath(AccountID());
}

QStringList Backups::Parts() {
    return CustomData::AllParts();
}

QStringList Backups::PartsLeftOut() {
    return {
        // The web service's copies, fetched anew: the symbol database, its pictures and the download cache.
        "AppStruct",
        "Images",
        "Cache",
        // Copied from the app's own files whenever they change.
        "Languages",
        // What this device has yet to send or has already seen: sent again, events would count twice and messages
        // would come back as new.
        "statistics.cfg",
        "Errors",
        "receivedMessages.cfg",
        // The working folder of a package being imported.
        "IMPORT",
        // Who sponsored this device: it stays with the device, as the sponsor's name in the preferences does.
        "Founder",
    };
}

QString Backups::BackupPath() {
    return QDir(AndroidJavaUti::Storage()).filePath(kBackupsDirName);
}

QString Backups::BackupsPathUnderTheRoot() {
    return QDir(AndroidJavaUti::Storage()).filePath(kBackupsDirName);
}

QString Backups::BackupsPathUnderTheDownload() {
    return QDir(AndroidJavaUti::DownloadsStorage()).filePath(kBackupsDirName);
}

QList<BackupFile> Backups::List() const {
    QList<BackupFile> backups;
    const QDir folder(UserBackupPath());
    for (const QFileInfo& file : folder.entryInfoList({QString(kFilePrefix) + '*' + kFileSuffix}, QDir::Files)) {
        const QDateTime born = file.birthTime();
        backups.append({file.filePath(), file.fileName(), born.isValid() ? born : file.lastModified()});
    }
    std::ranges::stable_sort(backups, std::greater{}, &BackupFile::created);
    return backups;
}

void Backups::CreateNew(BoolMethod done) {
    if (busy_) {
        return;
    }
    if (!QDir().mkpath(UserBackupPath())) {
        Log::Info("Cannot make the folder of backups " + UserBackupPath());
        Notices::Instance()->Inform(Lang::Get("attention"),
                                    TextTranslationModule::GetWord("Brak pamięci zewnętrznej!"_pl));
        if (done) {
            done(false);
        }
        return;
    }
    // What a kill during an earlier backup left behind, under the temporary name it was being written to.
    const QDir folder(UserBackupPath());
    for (const QString& left : folder.entryList({QString(kFilePrefix) + '*' + kFileSuffix + ".*"}, QDir::Files)) {
        QFile::remove(folder.filePath(left));
    }
    // What is waiting to be saved belongs in the backup too.
    PendingSaves::Instance()->FlushAll();
    const QString path = folder.filePath(NewBackupName(folder));
    Log::Info(path);
    busy_ = true;
    const QString busyText = Lang::Get("creatingBckp");
    Notices::Instance()->RunBusy(busyText);
    Archivizer::PackArchive(
        this, ArchiveHeader{Config_OVRA::WriteHeader()}, Profile::Paths().data, Parts(), path,
        [busyText](const QString& part) { Notices::Instance()->SetBusyText(busyText + ' ' + part); },
        Archivizer::PackMethod([this, done = std::move(done)](const WriteResult& result) {
            busy_ = false;
            Notices::Instance()->StopBusy();
            if (!result) {
                IO::Report(result);
            }
            if (done) {
                done(static_cast<bool>(result));
            }
        }));
}

void Backups::AskAndRestore(const QString& path) {
    Notices::Instance()->AskYesNo(
        Lang::Get("loadBckpQ"), [] {}, WhileAlive(this, [this, path] {
            Load(path, [](bool restored) {
                if (restored) {
                    Config_OVRA::ReloadScene();
                }
            });
        }));
}

void Backups::Load(const QString& path, BoolMethod done) {
    if (busy_) {
        return;
    }
    if (!QFileInfo(path).isFile()) {
        Log::Info("There is no backup " + path);
        Failed(done, FileFault::None, "Tej kopii zapasowej już nie ma."_pl);
        return;
    }
    busy_ = true;
    const QString busyText = Lang::Get("loading") + ": " + Lang::Get("bckpFile");
    Notices::Instance()->RunBusy(busyText);

    const QString data = QDir::cleanPath(Profile::Paths().data);
    const StagingPlan plan{.data = data,
                           .staging = StagingFolderOf(data),
                           .parts = Parts(),
                           .keptWhenMissing = {"CONFIG"},
                           .storedPassword = PasswordAsStored(),
                           .locked = Settings::CheckVariantYesNo("authorization")};
    QDir(plan.staging).removeRecursively();
    // Set on the job that reads the header, and read once it has ended.
    const auto anotherAccount = std::make_shared<std::atomic_bool>(false);
    Archivizer::UnpackArchive(
        this, path, plan.staging,
        [busyText](const QString& part) { Notices::Instance()->SetBusyText(busyText + ' ' + part); },
        Archivizer::UnpackMethod(
            [this, plan, done, anotherAccount](std::optional<ArchiveHeader> header, FileFault fault) {
                if (!header) {
                    Failed(done, fault,
                           *anotherAccount ? "Ta kopia zapasowa należy do innego konta."_pl
                                           : "Plik kopii zapasowej jest uszkodzony albo niepełny."_pl);
                    return;
                }
                StagingPlan complete = plan;
                complete.header = Config_OVRA::HeaderPreferences(header->parameters);
                // The access lock stays as it is on this device, with its password.
                if (complete.header.is_object()) {
                    complete.header.erase("authorization");
                }
                Async::OperationToDo(
                    this, [complete = std::move(complete)] { return CompleteStaging(complete); },
                    [this, done](const WriteResult& result) {
                        if (!result) {
                            Log::Info(result.error);
                            Failed(done, result.fault);
                            return;
                        }
                        Commit(done);
                    });
            }),
        [account = AccountID(), anotherAccount](const Json& parameters) {
            anotherAccount->store(IsAnotherAccount(parameters, account));
            return anotherAccount->load();
        },
        {.keepFree = keepFree});
}

void Backups::Commit(const BoolMethod& done) {
    // The header's preferences come in with the data: they lie in the staging folder, and are applied only once it has
    // been swapped in, here or, after a kill, at the next start.
    const WriteResult swapped = ReplaceFolder(Profile::Paths().data, [](std::function<void()> remove) {
        Async::OperationToDo(nullptr, [remove = std::move(remove)] {
            remove();
            return true;
        });
    });
    if (!swapped) {
        Log::Info(swapped.error);
        Failed(done, swapped.fault);
        return;
    }
    ApplyRestoredHeader();
    // Nothing of the old data may be written over the restored one before the restart.
    PendingSaves::Instance()->DropAll();
    busy_ = false;
    Notices::Instance()->StopBusy();
    if (done) {
        done(true);
    }
}

void Backups::ApplyRestoredHeader() {
    const QString path = Profile::DataPath(kRestoredHeaderFile);
    const auto bytes = IO::BytesFromFile(path);
    if (!bytes) {
        return;
    }
    // Applying it twice does no harm: a kill before the file is gone only applies it again.
    if (const std::optional<Json> header = ParseJson(*bytes)) {
        Config_OVRA::ReadHeader(*header);
    } else {
        Log::Info("The preferences of the restored backup cannot be read: " + path);
    }
    QFile::remove(path);
}

void Backups::Failed(const BoolMethod& done, FileFault fault, const QString& found) {
    QDir(StagingFolderOf(Profile::Paths().data)).removeRecursively();
    busy_ = false;
    Notices::Instance()->StopBusy();
    ShowLoadFailed(WhyNotRestored(fault, found), WhileAlive(this, [done] {
                       if (done) {
                           done(false);
                       }
                   }));
}

void Backups::AskAndDelete(const QString& path, VoidMethod done) {
    Notices::Instance()->AskYesNo(
        Lang::Get("deleteBckpQ"), [] {}, WhileAlive(this, [path, done] {
            Delete(path);
            if (done) {
                done();
            }
        }));
}

bool Backups::Delete(const QString& path) {
    if (!QFile::remove(path)) {
        Log::Info("Cannot delete the backup " + path);
        return false;
    }
    return true;
}

bool Backups::IsAnotherAccount(const Json& parameters, const QString& accountID) {
    const Json& account = Member(parameters, kAccountKey);
    if (account.is_null()) {
        return false;
    }
    return AsText(account).value_or(QString::fromUtf8(WriteJson(account))) != accountID;
}

}  // namespace ovra
