#include "platform/AtomicFile.h"

#include <atomic>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace ovra {
namespace {

std::atomic<CommitObserver> commitObserver = nullptr;

WriteResult Incomplete(const QString& path, const QString& reason = "the content is incomplete") {
    return {QString("Cannot write \"%1\": %2").arg(path, reason)};
}

WriteResult Replace(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QDir().mkpath(QFileInfo(path).absolutePath());

    QSaveFile file(path);
    // `commit` reports success when its own flush fails on a full disk, and so replaces the file with an empty one.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit()) {
        return {};
    }
    const WriteResult result =
        file.error() == QFileDevice::NoError ? Incomplete(path) : Incomplete(path, file.errorString());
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
