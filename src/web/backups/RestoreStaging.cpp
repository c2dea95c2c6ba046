#include "web/backups/RestoreStaging.h"

#include <filesystem>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "framework/files/IO.h"
#include "platform/FolderSwap.h"
#include "platform/Json.h"
#include "settings/SettingsDocument.h"

namespace ovra {
namespace {

constexpr QDir::Filters kEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

/// The file shares its content with the data folder's, which costs neither time nor room; a copy where the disk cannot
/// do that.
WriteResult Carry(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::create_hard_link(from.toStdString(), to.toStdString(), error);
    if (!error) {
        return {};
    }
    const auto bytes = IO::BytesFromFile(from);
    return bytes ? WriteAtomically(to, *bytes) : WriteFailure(to, "cannot read " + from);
}

WriteResult CarryTree(const QString& from, const QString& to) {
    if (!QFileInfo(from).isDir()) {
        return Carry(from, to);
    }
    if (!QDir().mkpath(to)) {
        return WriteFailure(to, "cannot make the folder", FaultOf(errno));
    }
    for (QDirIterator walk(from, kEntries, QDirIterator::Subdirectories); walk.hasNext();) {
        const QFileInfo entry = walk.nextFileInfo();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(entry.filePath()));
        if (entry.isDir() && !entry.isSymLink()) {
            if (!QDir().mkpath(target)) {
                return WriteFailure(target, "cannot make the folder", FaultOf(errno));
            }
        } else if (const WriteResult result = Carry(entry.filePath(), target); !result) {
            return result;
        }
    }
    return {};
}

constexpr std::array kTables{"Variants", "Integers", "Floats", "Units", "InputFields"};
const QString kAuthorization = "authorization";
const QString kPassword = "password";

/// A settings file keeps a record as an object or as the text of one.
bool IsLockRow(const Json& row) {
    const std::optional<Json> record =
        row.is_string() ? ParseJson(QByteArray::fromStdString(row.get<std::string>())) : std::optional(row);
    const std::optional<QString> name = record ? AsText(Member(*record, "name")) : std::nullopt;
    return name == kAuthorization || name == kPassword;
}

/// The rows of the lock as this device has it.
std::pair<Json, Json> LockRows(const QString& storedPassword, bool locked) {
    InputFieldObj password(kPassword, {}, InputFieldObj::InputFieldType::Password, "insertUserPassword");
    password.value = storedPassword;
    return {VariantsObj(kAuthorization, {"no", "yes"}, locked ? 1 : 0).GetJson(), password.GetJson()};
}

/// The file as the registry will take it at the next start; nothing when it would set it aside for the defaults.
std::optional<SettingsDocument> Readable(const Json& settings) {
    try {
        return SettingsDocument::FromJson(settings);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

/// The settings panel takes a category row that names no setting of its kind for a damaged file, and repairs it by
/// starting from the defaults, with the lock off: such rows go, and the settings that are there stay.
void DropRowsOfNoSetting(Json& settings, SettingsDocument document) {
    if (!Member(settings, "Categories").is_array()) {
        return;
    }
    bool dropped = false;
    for (SettingsCategory& category : document.categories) {
        if (category.categoryName != SettingsCategory::kHidden) {
            dropped |= category.list.removeIf([&](const SettingsOrder& entry) {
                return entry.type >= SettingType::Variants && entry.type < SettingType::NoExist &&
                       !document.Find(entry.type, entry.name);
            }) > 0;
        }
    }
    if (dropped) {
        settings["Categories"] = document.GetJson()["Categories"];
    }
}

}  // namespace

WriteResult CompleteStaging(const StagingPlan& plan) {
    const QDir staging(plan.staging);
    for (const QFileInfo& entry : staging.entryInfoList(kEntries)) {
        if (!plan.parts.contains(entry.fileName())) {
            entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
        }
    }
    for (const QFileInfo& entry : QDir(plan.data).entryInfoList(kEntries)) {
        const QString name = entry.fileName();
        const bool keep = !plan.parts.contains(name) ||
                          (plan.keptWhenMissing.contains(name) && !QFileInfo::exists(staging.filePath(name)));
        if (keep) {
            if (const WriteResult result = CarryTree(entry.filePath(), staging.filePath(name)); !result) {
                return result;
            }
        }
    }
    if (const WriteResult kept = KeepAccessLock(staging.filePath("Config/settings"), plan.storedPassword, plan.locked);
        !kept) {
        return kept;
    }
    if (const WriteResult header = WriteAtomically(staging.filePath(kRestoredHeaderFile), WriteJson(plan.header));
        !header) {
        return header;
    }
    return SyncFolder(plan.staging);
}

WriteResult KeepAccessLock(const QString& settingsFile, const QString& storedPassword, bool locked) {
    const auto [authorization, password] = LockRows(storedPassword, locked);
    const auto bytes = QFileInfo(settingsFile).isFile() ? IO::BytesFromFile(settingsFile) : std::nullopt;
    std::optional<Json> settings = bytes ? ParseJson(*bytes) : std::nullopt;
    if (settings && settings->is_object()) {
        // Every row of either name goes, in every table and in whatever form: of two with one name the later holds.
        for (const char* table : kTables) {
            if (Member(*settings, table).is_array()) {
                std::erase_if((*settings)[table].get_ref<Json::array_t&>(), IsLockRow);
            }
        }
        for (const auto& [table, row] : {std::pair{"Variants", authorization}, std::pair{"InputFields", password}}) {
            if (!Member(*settings, table).is_array()) {
                (*settings)[table] = Json::array();
            }
            (*settings)[table].push_back(row);
        }
    }
    const std::optional<SettingsDocument> document =
        settings && settings->is_object() ? Readable(*settings) : std::nullopt;
    if (document) {
        DropRowsOfNoSetting(*settings, *document);
    } else {
        // The registry would set this file aside and start from the defaults, with the lock off: what takes its place
        // holds the lock, and the defaults join it.
        if (QFileInfo(settingsFile).isDir()) {
            QDir(settingsFile).removeRecursively();
        } else if (QFileInfo::exists(settingsFile) && !SetAside(settingsFile)) {
            return WriteFailure(settingsFile, "cannot set the settings aside");
        }
        settings = Json{{"Variants", Json::array({authorization})}, {"InputFields", Json::array({password})}};
    }
    return WriteAtomically(settingsFile, WriteJson(*settings));
}

}  // namespace ovra
