/*
 * Turns the names that a database asks for into file paths, one for each size folder, and has the
 * download queue bring the local folder in line with them. `Require` must come before
 * `Synchronize`, which builds its list from the stored names and folders. The outcome of a run is
 * kept in `inconsistent_` and shapes the next one.
 */
#include "data/sync/PictureMirror.h"

#include "data/images/ImageUtility.h"
#include "framework/files/IO.h"
#include "framework/net/DownloadQueue.h"
#include "framework/net/ServerManager.h"
#include "framework/net/TransferStatus.h"
#include "platform/Paths.h"
#include "platform/SourceText.h"
#include "settings/TextTranslationModule.h"

namespace ovra {
namespace {

void ShowProgress(float /*fraction*/, int done, int total) {
    const QString text = TextTranslationModule::GetCounted("Pobrano {0}/{1} {1:plik|pliki|plików}."_pl,
                                                           {QString::number(done), QString::number(total)});
    SynchLoaderCtrl::Log(text, done, total);
}

}  // namespace

void PictureMirror::Require(const QStringList& pictureNames) {
    pictureNames_ = pictureNames;
    folders_ = ImageUtility::ImageSizesPaths();
}

QStringList PictureMirror::RequiredFiles() const {
    QStringList files;
    files.reserve(pictureNames_.size() * folders_.size());
    for (const QString& name : pictureNames_) {
        for (const QString& folder : folders_) {
            // Two names and three folders give six paths, grouped by name.
            files.append(JoinPath(folder, name));
        }
    }
    return files;
}

void PictureMirror::Synchronize(Purpose purpose, BoolMethod callback, std::optional<QStringList> listed) {
    // After a failed run, even one for the current data shows no progress and does not remove old
    // files at once. Retrying depends on the purpose alone.
    const bool inView = purpose == Purpose::CurrentData && !inconsistent_;
    const Mirror mirror{.requiredFiles = RequiredFiles(),
                        .sourceURL = ServerManager::ServiceUrl() + "/images",
                        .destinationPath = ImageUtility::ServerImagesPath(),
                        .removeNow = inView,
                        .hiddenExtension = ".png",
                        .listed = std::move(listed)};
    const auto finished = [this, callback = std::move(callback)](bool success) {
        // Set ahead of the callback, which may ask `IsInconsistent` or start another run and must
        // find this run's result.
        inconsistent_ = !success;
        SynchLoaderCtrl::Stop();
        callback(success);
    };
    DownloadQueue::Synchronize(this, mirror,
                               {.callback = finished,
                                .progressLog = inView ? ShowProgress : [](float, int, int) {},
                                .retryMode = purpose == Purpose::CurrentData});
}

void PictureMirror::RemoveOldPictures() {
    DownloadQueue::FlushFiles();
}

void PictureMirror::Migration() {
    for (const QFileInfo& file : IO::GetAllFiles(ImageUtility::ServerImagesPath())) {
        // `cat.png` becomes `cat`. A file without an extension is its own bare name, which exists,
        // so it is passed over when this runs again.
        if (const QString bare = file.dir().filePath(file.completeBaseName()); !QFile::exists(bare)) {
            IO::MoveFile(file.filePath(), bare);
        }
    }
}

}  // namespace ovra
