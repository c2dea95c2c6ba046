#include "framework/net/Cache.h"

#include <QDir>
#include <QDirIterator>

#include "framework/files/IO.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

namespace ovra {

Cache::Cache(const QString& catalog, qint64 maxSize)
    : storagePath_(Profile::DataPath(catalog + "/Storage")),
      dataPath_(Profile::DataPath(catalog + "/data")),
      maxSize_(maxSize),
      save_([this] { IO::SaveObject(dataPath_, index_); }) {
    // Emptied at every start; one that holds no file is left as it is, since its folders would only be made again.
    if (const QString defaults = Profile::DataPath(kDefaultCatalog);
        QDirIterator(defaults, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories).hasNext()) {
        IO::Remove({defaults});
    }
    QDir().mkpath(storagePath_);

    // The stored index gives the order; the sizes are those of the files that are really there.
    const auto stored = nrbf::Decode<CacheIndex>(IO::BytesFromFile(dataPath_).value_or(QByteArray()));
    for (const QString& path : stored.value_or(CacheIndex()).files) {
        if (const QFileInfo file(path); file.isFile() && IsInside(storagePath_, path)) {
            Touch(path, file.size());
        }
    }
    IO::ForeachFile(storagePath_, [this](const QFileInfo& file) {
        if (!sizes_.contains(file.filePath())) {
            Touch(file.filePath(), file.size());
        }
    });
}

std::optional<QByteArray> Cache::Get(const QString& address) {
    const auto path = JoinInside(storagePath_, CutHTTP(address));
    if (!path || !QFileInfo(*path).isFile()) {
        return std::nullopt;
    }
    Touch(QDir::cleanPath(*path), QFileInfo(*path).size());
    save_.Request();
    return IO::BytesFromFile(*path);
}

void Cache::Set(const QByteArray& bytes, const QString& address) {
    const QString key = CutHTTP(address);
    const auto path = JoinInside(storagePath_, key);
    if (!path || bytes.isEmpty()) {
        return;
    }
    if (bytes.size() > maxSize_) {
        Log::Warning(QString("File %1 is too big! File size: %2 max space:%3")
                         .arg(key, QString::number(bytes.size()), QString::number(maxSize_)));
    } else if (IO::SaveToFile(*path, bytes)) {
        Touch(QDir::cleanPath(*path), bytes.size());
        MakeSpace();
    }
    save_.Request();
}

void Cache::Remove(const QString& address) {
    const auto path = JoinInside(storagePath_, CutHTTP(address));
    if (!path) {
        return;
    }
    const QString file = QDir::cleanPath(*path);
    if (index_.files.removeOne(file)) {
        index_.currentSize -= sizes_.take(file);
    }
    IO::RemoveFileWithEmptyDirectories(file);
    save_.Request();
}

QString Cache::CutHTTP(const QString& address) {
    constexpr qsizetype kShortestAddress = 9;
    const bool hasScheme = address.startsWith("http://") || address.startsWith("https://");
    return hasScheme && address.size() >= kShortestAddress ? address.section("://", 1) : address;
}

void Cache::Touch(const QString& path, qint64 size) {
    index_.files.removeOne(path);
    index_.files.append(path);
    index_.currentSize += size - std::exchange(sizes_[path], size);
}

void Cache::MakeSpace() {
    while (index_.currentSize > maxSize_ && !index_.files.isEmpty()) {
        const QString oldest = index_.files.takeFirst();
        index_.currentSize -= sizes_.take(oldest);
        IO::RemoveFileWithEmptyDirectories(oldest);
    }
}

}  // namespace ovra
