#include "framework/net/DownloadQueue.h"

#include <QDirIterator>

#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "platform/Paths.h"
#include "platform/Shielded.h"

namespace ovra {

void DownloadQueue::Initialize(const QString& defaultSource, const QString& defaultDestination,
                               FilesProgressMethod defaultProgressLog) {
    ServerManager::Instance()->defaultSource = defaultSource;
    Instance()->defaultDestination_ = defaultDestination;
    Instance()->defaultProgressLog_ = std::move(defaultProgressLog);
}

void DownloadQueue::Download(const QObject* owner, const QList<Downloads::Download>& items, const QString& source,
                             const QString& destination, BatchOptions options) {
    if (items.isEmpty()) {
        if (options.callback) {
            options.callback(true);
        }
        return;
    }
    DownloadQueue& self = *Instance();
    const QString from = JoinPath(ServerManager::Instance()->defaultSource, source);
    const QString to = JoinPath(self.defaultDestination_, destination);
    if (from.isEmpty()) {
        Log::Error(
            "Source is empty. You need to define default source in Initialize method or set as parameter in Download "
            "method.");
    }
    if (to.isEmpty()) {
        Log::Error(
            "Destination is empty. You need to define default destination in Initialize method or set as parameter in "
            "Download method.");
    }
    if (!options.progressLog) {
        options.progressLog = self.defaultProgressLog_;
    }
    self.batches_.push_back(std::make_unique<Downloads>(owner, self.http_, items, from, to, std::move(options)));
    if (self.batches_.size() == 1) {
        self.KeepDownload();
    }
}

void DownloadQueue::Download(const QObject* owner, const QStringList& names, const QString& source,
                             const QString& destination, BatchOptions options) {
    QList<Downloads::Download> items;
    for (const QString& name : names) {
        items.append({name, name});
    }
    Download(owner, items, source, destination, std::move(options));
}

void DownloadQueue::Synchronize(const QObject* owner, const Mirror& mirror, BatchOptions options) {
    QSet<QString> missing(mirror.requiredFiles.begin(), mirror.requiredFiles.end());
    QStringList surplus;
    const QString folder = QDir::cleanPath(mirror.destinationPath);
    for (const QString& file : mirror.listed ? *mirror.listed : ListFiles(folder)) {
        if (!missing.remove(file)) {
            surplus.append(folder + u'/' + file);
        }
    }
    if (mirror.removeNow) {
        IO::Remove(surplus);
    } else {
        Instance()->filesToRemove_ = surplus;
    }

    QList<Downloads::Download> items;
    for (const QString& name : mirror.requiredFiles) {
        if (missing.remove(name)) {
            const QString local = QString(name).replace(u'\\', u'/');
            items.append({local + mirror.hiddenExtension, local});
        }
    }
    Download(owner, items, mirror.sourceURL, mirror.destinationPath, std::move(options));
}

QStringList DownloadQueue::ListFiles(const QString& folder) {
    const QString root = QDir::cleanPath(folder);
    QStringList files;
    for (QDirIterator found(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); found.hasNext();) {
        files.append(found.next().sliced(root.size() + 1));
    }
    return files;
}

void DownloadQueue::FlushFiles() {
    IO::Remove(std::exchange(Instance()->filesToRemove_, {}));
}

void DownloadQueue::DisposeDownloadsCollection(const QString& collectionName) {
    for (const auto& batch : Instance()->batches_) {
        if (!collectionName.isEmpty() && batch->CollectionName() == collectionName) {
            batch->Cancel();
        }
    }
}

void DownloadQueue::KeepDownload() {
    const auto check = [this] {
        Downloads& batch = *batches_.front();
        bool finished = true;
        RunShielded([&] { finished = batch.CheckProgress(); });
        if (finished) {
            RunShielded([&] { batch.Callback(); });
            batches_.pop_front();
            if (!batches_.empty()) {
                KeepDownload();
            }
        }
        return !finished;
    };
    FrameLoop::Instance()->EachFrame(this, check, FrameLoop::Phase::Routine);
    batches_.front()->Run();
}

}  // namespace ovra
