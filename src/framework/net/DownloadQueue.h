#pragma once

#include <deque>
#include <optional>

#include "framework/net/Downloads.h"

namespace ovra {

/// What `Synchronize` makes a folder hold.
struct Mirror {
    /// Relative to both the address and the folder.
    QStringList requiredFiles;
    QString sourceURL;
    QString destinationPath;
    /// Otherwise files that are not required wait for `FlushFiles`.
    bool removeNow = true;
    /// Part of the address but not of the local name.
    QString hiddenExtension;
    /// What the folder held, as `DownloadQueue::ListFiles` gives it, when it was listed beforehand off the frame
    /// thread; otherwise the folder is listed in the call.
    std::optional<QStringList> listed;
};

/// The web client's batches, run one at a time in the order they were asked for. They have connections of their own,
/// so that no single request waits behind them.
class DownloadQueue : public QObject, public Published<DownloadQueue> {
public:
    /// Sets the bases that are joined in front of every batch's own, and the progress hook of batches without one.
    static void Initialize(const QString& defaultSource, const QString& defaultDestination,
                           FilesProgressMethod defaultProgressLog);

    /// An empty list succeeds inside the call.
    static void Download(const QObject* owner, const QList<Downloads::Download>& items, const QString& source,
                         const QString& destination, BatchOptions options);
    static void Download(const QObject* owner, const QStringList& names, const QString& source,
                         const QString& destination, BatchOptions options);

    static void Synchronize(const QObject* owner, const Mirror& mirror, BatchOptions options);
    /// Every file below the folder, hidden ones too, by its path below it. Safe on any thread.
    [[nodiscard]] static QStringList ListFiles(const QString& folder);
    static void FlushFiles();
    static void DisposeDownloadsCollection(const QString& collectionName);

private:
    void KeepDownload();

    HttpClient http_;
    /// The first one is running.
    std::deque<std::unique_ptr<Downloads>> batches_;
    QString defaultDestination_;
    FilesProgressMethod defaultProgressLog_;
    QStringList filesToRemove_;
};

}  // namespace ovra
