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

bool SetPassword(Json& row, const QString& storedPassword) {
    if (row.is_string()) {
        std::optional<Json> record = ParseJson(QByteArray::fromStdString(row.get<std::string>()));
        if (!record || !SetPassword(*record, storedPassword)) {
            return false;
        }
        row = WriteJson(*record).toStdString();
        return true;
    }
    if (!row.is_object() || AsText(Member(row, "name")) != "password") {
        return false;
    }
    row["value"] = storedPassword.toStdString();
    return true;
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
    if (const WriteResult kept = KeepPassword(staging.filePath("Config/settings"), plan.storedPassword); !kept) {
        return kept;
    }
    return SyncFolder(plan.staging);
}

WriteResult KeepPassword(const QString& settingsFile, const QString& storedPassword) {
    const auto bytes = IO::BytesFromFile(settingsFile);
    std::optional<Json> settings = bytes ? ParseJson(*bytes) : std::nullopt;
    if (!settings || !settings->is_object() || !Member(*settings, "InputFields").is_array()) {
        return {};
    }
    for (Json& row : (*settings)["InputFields"]) {
        if (SetPassword(row, storedPassword)) {
            return WriteAtomically(settingsFile, WriteJson(*settings));
        }
    }
    return {};
}

}  // namespace ovra
