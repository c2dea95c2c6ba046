#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace ovra {

WriteResult WriteAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QDir().mkpath(QFileInfo(path).absolutePath());

    QSaveFile file(path);
    // `commit` reports success when its own flush fails on a full disk, and so replaces the file with an empty one.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit()) {
        return {};
    }
    const QString reason = file.error() == QFileDevice::NoError ? "the content is incomplete" : file.errorString();
    file.cancelWriting();
    return {QString("Cannot write \"%1\": %2").arg(path, reason)};
}

WriteResult WriteAtomically(const QString& path, QByteArrayView bytes) {
    return WriteAtomically(path,
                           [bytes](QIODevice& file) { return file.write(bytes.data(), bytes.size()) == bytes.size(); });
}

std::optional<QString> SetAside(const QString& path) {
    QString target = path + ".damaged";
    for (int number = 2; QFileInfo::exists(target); ++number) {
        target = path + ".damaged" + QString::number(number);
    }
    return QDir().rename(path, target) ? std::optional(target) : std::nullopt;
}

bool WasSetAside(const QString& path) {
    static const QRegularExpression suffix(R"(\.damaged\d*$)");
    return suffix.match(path).hasMatch();
}

}  // namespace ovra
