#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace ovra {
namespace {

std::atomic<CommitObserver> commitObserver = nullptr;

WriteResult Incomplete(const QString& path) {
    return WriteFailure(path, "the content is incomplete");
}

/// Qt's words for a failed step, with the system's, which Qt may have lost: a write past the file size limit is an
/// "Unknown error" to it.
WriteResult Failed(const QString& path, const QSaveFile& file, int errorCode) {
    QString reason = file.errorString();
    if (errorCode != 0 && qt_error_string(errorCode) != reason) {
        reason += " (" + qt_error_string(errorCode) + ')';
    }
    return WriteFailure(path, reason, FaultOf(errorCode));
}

WriteResult Replace(const QString& path, const std::function<bool(QIODevice&)>& write) {
    errno = 0;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        const int errorCode = errno;
        return WriteFailure(path, "cannot make its folder: " + qt_error_string(errorCode), FaultOf(errorCode));
    }

    QSaveFile file(path);
    // `commit` reports success when its own flush fails on a full disk, and so replaces the file with an empty one.
    errno = 0;
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit()) {
        return {};
    }
    // The system's code tells a full disk from a read-only folder. It is read at once, before cancelling can change it.
    // A write that the disk cut short is no error to Qt, only a shorter count, but it leaves the code behind.
    const int errorCode = errno;
    const bool failed = file.error() != QFileDevice::NoError || FaultOf(errorCode) == FileFault::NoRoom;
    const WriteResult result = failed ? Failed(path, file, errorCode) : Incomplete(path);
    file.cancelWriting();
    return result;
}

QString SetAsideName(const QString& path) {
    QString target = path + ".damaged";
    for (int number = 2; QFileInfo::exists(target); ++number) {
        target = path + ".damaged" + QString::number(number);
    }
    return target;
}

}  // namespace

WriteResult WriteFailure(const QString& path, const QString& reason, FileFault fault) {
    return {QString("Cannot write \"%1\": %2").arg(path, reason), path, fault};
}

FileFault FaultOf(int errorCode) {
    switch (static_cast<std::errc>(errorCode)) {
        case std::errc::no_space_on_device:
        case std::errc::file_too_large:
            return FileFault::NoRoom;
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
        case std::errc::read_only_file_system:
            return FileFault::NotAllowed;
        default:
            return FileFault::Other;
    }
}

WriteResult WriteAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (!commitObserver.load()) {
        return Replace(path, write);
    }
    // The observer is shown the whole content before it lands, so it passes through memory first.
    QBuffer staged;
    staged.open(QIODevice::WriteOnly);
    return write(staged) ? WriteAtomically(path, staged.data()) : Incomplete(path);
}

WriteResult WriteAtomically(const QString& path, QByteArrayView bytes) {
    if (const CommitObserver observe = commitObserver.load()) {
        observe(path, bytes);
    }
    return Replace(path, [bytes](QIODevice& file) { return file.write(bytes.data(), bytes.size()) == bytes.size(); });
}

void ObserveCommits(CommitObserver observer) {
    commitObserver.store(observer);
}

std::optional<QString> SetAside(const QString& path) {
    const QString target = SetAsideName(path);
    return QDir().rename(path, target) ? std::optional(target) : std::nullopt;
}

std::optional<QString> SetAsideCopy(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const QString target = SetAsideName(path);
    return file.error() == QFileDevice::NoError && WriteAtomically(target, bytes) ? std::optional(target)
                                                                                  : std::nullopt;
}

bool WasSetAside(const QString& path) {
    static const QRegularExpression suffix(R"(\.damaged\d*$)");
    return suffix.match(path).hasMatch();
}

}  // namespace ovra
