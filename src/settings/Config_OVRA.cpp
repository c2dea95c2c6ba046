/*
 * Carries out the operations that concern the whole app: registering settings at the start, wiping
 * the data, carrying preferences through a backup's header and copying directories in the
 * background. Both wipes share ClearAllBut and end in ReloadScene. The three header methods work
 * from one key list: WriteHeader collects the values, HeaderPreferences filters those that a
 * backup brought, and ReadHeader stores them.
 */
#include "settings/Config_OVRA.h"

#include <QDirIterator>

#include "framework/files/IO.h"
#include "framework/net/TransferStatus.h"
#include "framework/scene/Async.h"
#include "platform/AtomicFile.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "platform/SceneHost.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"

namespace ovra {
namespace {

// Hidden entries are included, so a wipe or a copy does not leave them behind; without
// NoDotAndDotDot a wipe would also reach the directory itself and its parent.
constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;

const QStringList kHeaderKeys{"Lang", "SettingsVersion", "LangVersion", "CurrentView",
                              "hash", "USER_FK",         "USER_ID",     "authorization"};

// In bytes, for the texts that a backup's header may carry into the preferences.
constexpr std::size_t kLongestValue = 1024;

// These two travel as integers, the other header keys as texts.
bool IsNumberKey(const QString& key) {
    return key == "SettingsVersion" || key == "LangVersion";
}

void ClearAllBut(const QStringList& kept) {
    // Comes first, so that a save still waiting cannot write a file back after the wipe.
    PendingSaves::Instance()->DropAll();
    for (const QFileInfo& entry : QDir(Profile::Paths().data).entryInfoList(kEverything)) {
        // Names are compared at the top level only: keeping "Images" keeps that directory with all
        // it holds.
        if (entry.fileName() != "output_log.txt" && !kept.contains(entry.fileName())) {
            IO::Remove({entry.filePath()});
        }
    }
    Preferences::DeleteAll();
    Config_OVRA::ReloadScene();
}

// Atomic because the copying job writes the counts while the progress display reads them. `total`
// starts at 1, so a display before the entries are counted shows 0 of 1.
struct CopyProgress {
    std::atomic_int done = 0;
    std::atomic_int total = 1;
};

bool CopyTree(const QDir& source, const QDir& destination, CopyProgress& progress) {
    QFileInfoList entries;
    // The whole list is gathered before the first write: the total is then known, and files that
    // the copy creates are not walked themselves.
    for (QDirIterator walk(source.path(), kEverything, QDirIterator::Subdirectories); walk.hasNext();) {
        entries.append(walk.nextFileInfo());
    }
    progress.total = static_cast<int>(entries.size());
    // A missing source fails, while an existing empty one succeeds. The first entry that fails
    // ends the copy, and what was copied until then stays.
    return source.exists() && std::ranges::all_of(entries, [&](const QFileInfo& entry) {
               const QString target = destination.filePath(source.relativeFilePath(entry.absoluteFilePath()));
               const auto bytes = IO::BytesFromFile(entry.filePath());
               ++progress.done;
               return entry.isDir() ? QDir().mkpath(target) : bytes && WriteAtomically(target, *bytes);
           });
}

}  // namespace

void Config_OVRA::OnAppStart() {
    Settings::Add(VariantsObj("clickSound", {"no", "yes"}), {"voiceSettings", 10});
    lock_.PrepareAuthSettings();
}

bool Config_OVRA::IsClickVoice() {
    return Settings::GetVariantsObjCurrentID("voiceClick") > 0;
}

bool Config_OVRA::IsBigReadBtnActive() {
    // Here the first variant, index 0, means active, the reverse of IsClickVoice.
    return Settings::GetVariantsObjCurrentID("bigReadBtn") == 0;
}

void Config_OVRA::ReloadScene() {
    // Without an instance nobody is told, but the reload still takes place.
    if (Config_OVRA* self = Instance()) {
        emit self->OnReload();
    }
    SceneHost::Instance()->Reload();
}

void Config_OVRA::ClearAllData() {
    ClearAllBut({});
}

void Config_OVRA::ClearAllWithoutImages() {
    ClearAllBut({"Images"});
}

Json Config_OVRA::WriteHeader() {
    Json header = Json::object();
    for (const QString& key : kHeaderKeys) {
        if (Preferences::HasKey(key)) {
            const int number = Preferences::GetInt(key);
            // For a text key the number is the fallback: authorization, which AccessLock stores as
            // an integer, can go out as "1".
            header[key.toStdString()] =
                IsNumberKey(key) ? Json(number) : Json(Preferences::GetString(key, QString::number(number)));
        }
    }
    return header;
}

void Config_OVRA::ReadHeader(const Json& header) {
    for (const QString& key : kHeaderKeys) {
        const Json& value = Member(header, key.toStdString());
        // A number key whose value is no integer matches neither branch, so the device keeps its
        // own value.
        if (IsNumberKey(key) && AsInt(value)) {
            // USER_ID is written to a header but never taken from one. A value that is not a text
            // is stored as its JSON, so true becomes "true".
            Preferences::SetInt(key, *AsInt(value));
        } else if (!IsNumberKey(key) && key != "USER_ID" && !value.is_null()) {
            Preferences::SetString(key, AsText(value).value_or(WriteJson(value)));
        }
    }
}

Json Config_OVRA::HeaderPreferences(const Json& header) {
    Json known = Json::object();
    for (const QString& key : kHeaderKeys) {
        // Each is a name, an id or a hash: a longer value is no such thing, and the device keeps its own.
        const Json& value = Member(header, key.toStdString());
        // Counts UTF-8 bytes, not characters: 1024 bytes pass, while 600 letters of two bytes each
        // make 1200 and are dropped.
        if (!value.is_null() && !(value.is_string() && value.get_ref<const std::string&>().size() > kLongestValue)) {
            known[key.toStdString()] = value;
        }
    }
    return known;
}

void Config_OVRA::CopyDirectoryContentTo(const QString& sourcePath, const QString& destinationPath,
                                         BoolMethod callback) {
    // Shared, because the job and the progress display both go on using it after this method has
    // returned.
    const auto progress = std::make_shared<CopyProgress>();
    // The overlay goes when the copy is over, or it would cover the app for good.
    const auto finish = [callback = std::move(callback)](bool copied) {
        SynchLoaderCtrl::Stop();
        if (callback) {
            callback(copied);
        }
    };
    Async::OperationToDo(
        Instance(), [=] { return CopyTree(sourcePath, destinationPath, *progress); }, finish,
        [progress] {
            SynchLoaderCtrl::Log(TextTranslationModule::GetWord("Skopiowano"_pl), progress->done, progress->total);
        });
}

}  // namespace ovra
