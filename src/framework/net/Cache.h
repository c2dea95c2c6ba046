#pragma once

#include <QHash>

#include "framework/files/DeferredSave.h"
#include "platform/nrbf/Nrbf.h"

namespace ovra {

/// Keeps fetched files on disk by their address, up to a total size, evicting the least recently used first.
class Cache {
public:
    static inline const QString kDefaultCatalog = "Cache";

    /// `catalog` is a folder of the data folder. The default one is emptied here, so it lasts for one run.
    Cache(const QString& catalog, qint64 maxSize);

    [[nodiscard]] std::optional<QByteArray> Get(const QString& address);
    void Set(const QByteArray& bytes, const QString& address);
    /// Drops the address's file, for bytes that turned out to be of no use.
    void Remove(const QString& address);

    [[nodiscard]] qint64 CurrentSize() const { return index_.currentSize; }
    /// The address without its scheme.
    [[nodiscard]] static QString CutHTTP(const QString& address);

private:
    /// Makes the file the most recently used one.
    void Touch(const QString& path, qint64 size);
    void MakeSpace();

    QString storagePath_;
    QString dataPath_;
    qint64 maxSize_;
    CacheIndex index_;
    /// What each file counts for, which stays known after the file is gone.
    QHash<QString, qint64> sizes_;
    DeferredSave save_;
};

}  // namespace ovra
