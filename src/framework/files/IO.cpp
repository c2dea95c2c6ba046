#include "framework/files/IO.h"

#include <cerrno>

#include <QDir>
#include <QStringDecoder>

#include "framework/scene/Notices.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

bool HoldsOneEntry(const QString& folder) {
    return QDir(folder).entryList(kEverything, QDir::NoSort).size() == 1;
}

bool RemovePath(const QString& path) {
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink()) {
        return QDir(path).removeRecursively();
    }
    return QFile::remove(path) || !entry.exists();
}

QString DecodeText(const QByteArray& bytes) {
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
}

}  // namespace

bool IO::SaveToFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        return false;
    }
    if (Instance() && Instance()->protected_.contains(path)) {
        Report(WriteFailure(path, "it could not be read, and would be lost", FileFault::KeptUnread));
        return false;
    }
    if (Instance() && !Instance()->KeepWhatWasPassedOver(path)) {
        Report(WriteFailure(path, "what could not be read of it would be lost", FileFault::KeptUnread));
        return false;
    }
    const WriteResult result = WriteAtomically(path, bytes);
    if (!result) {
        Report(result);
    }
    return static_cast<bool>(result);
}

IO::Loaded IO::LoadUserFile(const QString& path, const std::function<bool(const QByteArray&)>& take) {
    const auto bytes = BytesFromFile(path);
    if (bytes ? bytes->isEmpty() : !QFileInfo::exists(path)) {
        return Loaded::Missing;
    }
    try {
        if (bytes && take(*bytes)) {
            return Loaded::Read;
        }
    } catch (const Json::exception& error) {
        Log::Info(error.what());
    }

    Log::Warning("Cannot read " + path);
    const auto kept = SetAside(path);
    if (!kept && Instance()->protected_.contains(path)) {
        return Loaded::Damaged;
    }
    if (!kept) {
        Instance()->protected_.insert(path);
    }
    Notices::Instance()->ReportDamagedFile(kept.value_or(path));
    return Loaded::Damaged;
}

void IO::KeepBeforeWriting(const QString& path) {
    Log::Warning("Cannot read all of " + path);
    const std::scoped_lock locked(Instance()->partlyReadLock_);
    Instance()->partlyRead_.insert(path);
}

bool IO::KeepWhatWasPassedOver(const QString& path) {
    const std::scoped_lock locked(partlyReadLock_);
    if (!partlyRead_.contains(path) || !QFileInfo::exists(path)) {
        return true;
    }
    const auto copy = SetAsideCopy(path);
    if (copy) {
        partlyRead_.remove(path);
        Notices::Instance()->ReportDamagedFile(*copy);
    }
    return copy.has_value();
}

IO::Loaded IO::LoadUserJson(const QString& path, const std::function<bool(const Json&)>& take,
                            std::optional<Json> (*parse)(QByteArrayView)) {
    bool isNull = false;
    const Loaded loaded = LoadUserFile(path, [&](const QByteArray& bytes) {
        const auto json = parse(QStringConverter::encodingForData(bytes) ? DecodeText(bytes).toUtf8() : bytes);
        isNull = json && json->is_null();
        return json && (isNull || take(*json));
    });
    return isNull ? Loaded::Missing : loaded;
}

std::optional<QByteArray> IO::BytesFromFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<QString> IO::ReadFromFile(const QString& path) {
    const auto bytes = BytesFromFile(path);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

QByteArray IO::GetImageFileBytes(const QString& path) {
    if (auto bytes = BytesFromFile(path)) {
        return *std::move(bytes);
    }
    throw std::runtime_error("Cannot read " + path.toStdString());
}

bool IO::CopyFile(const QString& source, const QString& destination) {
    const auto bytes = BytesFromFile(source);
    return bytes && SaveToFile(destination, *bytes);
}

bool IO::MoveFile(const QString& source, const QString& destination) {
    if (!QFileInfo(source).isFile()) {
        return false;
    }
    QDir().mkpath(QFileInfo(destination).absolutePath());
    errno = 0;
    if (QFile file(source); !file.rename(destination)) {
        const int errorCode = errno;
        throw FileError({QString("Cannot move \"%1\" to \"%2\": %3").arg(source, destination, file.errorString()),
                         destination, FaultOf(errorCode)});
    }
    return true;
}

void IO::Remove(const QStringList& paths) {
    for (const QString& path : paths) {
        if (!path.isEmpty() && !RemovePath(path)) {
            Log::Info("Cannot remove " + path);
        }
    }
}

QString IO::RemoveFileWithEmptyDirectories(const QString& filePath) {
    QString top = filePath;
    while (QFileInfo::exists(top)) {
        const QString parent = QFileInfo(top).absolutePath();
        if (!IsInside(Profile::Paths().data, parent) || !HoldsOneEntry(parent)) {
            break;
        }
        top = parent;
    }
    errno = 0;
    if (!RemovePath(top)) {
        const int errorCode = errno;
        Report({QString("Cannot remove \"%1\": %2").arg(top, qt_error_string(errorCode)), top, FaultOf(errorCode)},
               FileFailure::Step::Remove);
    }
    return top;
}

QString IO::GetFileName(const QString& path) {
    return path.sliced(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

void IO::ForeachFile(const QString& folder, const MethodFileInfo& visit) {
    const QDir directory(folder);
    for (const QFileInfo& file : directory.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        visit(file);
    }
    constexpr QDir::Filters kFolders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks;
    for (const QString& name : directory.entryList(kFolders, QDir::Name)) {
        ForeachFile(directory.filePath(name), visit);
    }
}

QFileInfoList IO::GetAllFiles(const QString& folder) {
    QFileInfoList files;
    ForeachFile(folder, [&](const QFileInfo& file) { files.append(file); });
    return files;
}

int IO::CountFiles(const QString& folder) {
    return static_cast<int>(GetAllFiles(folder).size());
}

qint64 IO::GetDirectorySize(const QString& folder) {
    qint64 size = 0;
    ForeachFile(folder, [&](const QFileInfo& file) { size += file.size(); });
    return size;
}

QString IO::ShownName(const QString& path) {
    if (!Profile::Instance()) {
        return GetFileName(path);
    }
    const ProfilePaths& paths = Profile::Paths();
    const auto parent = [](const QString& place) { return QFileInfo(place).absolutePath(); };
    for (const QString& folder : {parent(paths.data), parent(paths.preferences), parent(paths.storage),
                                  parent(paths.gallery), parent(paths.downloads)}) {
        const QString inside = QDir(folder).relativeFilePath(path);
        if (IsInside(folder, path) && !inside.startsWith("..")) {
            return QDir::toNativeSeparators(inside);
        }
    }
    return GetFileName(path);
}

void IO::Report(const WriteResult& failure, FileFailure::Step step) {
    Log::Info(failure.error);
    if (Notices* notices = Notices::Instance()) {
        notices->ReportFileFailure({.step = step, .name = ShownName(failure.path), .fault = failure.fault});
    }
}

}  // namespace ovra
