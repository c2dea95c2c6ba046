#include "web/backups/RestoreStaging.h"

#include <filesystem>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "framework/files/IO.h"
#include "platform/FolderSwap.h"
#include "platform/Json.h"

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

/// Changes the record of the setting `name`, which a settings file keeps as an object or as the text of one.
bool SetRow(Json& row, const std::string& name, const std::function<void(Json& record)>& change) {
    if (row.is_string()) {
        std::optional<Json> record = ParseJson(QByteArray::fromStdString(row.get<std::string>()));
        if (!record || !SetRow(*record, name, change)) {
            return false;
        }
        row = WriteJson(*record).toStdString();
        return true;
    }
    if (!row.is_object() || AsText(Member(row, "name")) != QString::fromStdString(name)) {
        return false;
    }
    change(row);
    return true;
}

/// The first row of that name in the table.
bool SetFirstRow(Json& settings, const char* table, const std::string& name,
                 const std::function<void(Json& record)>& change) {
    if (!Member(settings, table).is_array()) {
        return false;
    }
    for (Json& row : settings[table]) {
        if (SetRow(row, name, change)) {
            return true;
        }
    }
    return false;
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
    const auto bytes = IO::BytesFromFile(settingsFile);
    std::optional<Json> settings = bytes ? ParseJson(*bytes) : std::nullopt;
    if (!settings || !settings->is_object()) {
        return {};
    }
    const bool password = SetFirstRow(*settings, "InputFields", "password",
                                      [&](Json& record) { record["value"] = storedPassword.toStdString(); });
    const bool lock =
        SetFirstRow(*settings, "Variants", "authorization", [&](Json& record) { record["current"] = locked ? 1 : 0; });
    return password || lock ? WriteAtomically(settingsFile, WriteJson(*settings)) : WriteResult{};
}

}  // namespace ovra
