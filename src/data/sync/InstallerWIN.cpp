/*
 * Fetches a version's installer into the `Installers` folder and starts it with raised rights,
 * after which the app turns off. `DownloadInstaller` sets the version and the path that `Install`
 * works with, so it has to come first. If the file has gone by then, `Install` fetches it again
 * and goes on from the callback. Failures are only logged.
 */
#include "data/sync/InstallerWIN.h"

#include <QDir>

#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/CommonManager.h"
#include "framework/scene/Notices.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

void RemoveOtherVersions(const QString& folder, const QString& version) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        // Only the last extension is cut off, so `1.2.3.exe` is compared as `1.2.3`.
        if (file.completeBaseName() != version && !QFile::remove(file.filePath())) {
            Log::Info("Cannot delete " + file.filePath());
        }
    }
}

}  // namespace

void InstallerWIN::DownloadInstaller(const QString& version, VoidMethod callback, StringMethod log) {
    // A call during a download is dropped whole: its callback does not run, and `version_` and
    // `path_` go on naming the file being fetched.
    if (downloading_) {
        return;
    }
    const QString folder = Profile::DataPath("Installers");
    const QString failure = QString("Downloading version %1 failed!").arg(version);
    const auto path = JoinInside(folder, version + ".exe");
    // This comes before the clean-up, so a version that gives no usable path deletes nothing.
    if (!path || version.isEmpty()) {
        Log::Warning(failure);
        return;
    }
    version_ = version;
    path_ = *path;
    RemoveOtherVersions(folder, version);
    if (QFileInfo::exists(path_)) {
        callback();
        return;
    }

    const auto onProgress = [log = std::move(log)](float progress) {
        // A progress of 0.426 is shown as `43%`.
        const QString percentage = QString("%1%").arg(qRound(progress * 100));
        Log::Info(percentage);
        if (log) {
            log(percentage);
        }
    };
    const auto onBytes = [this, failure, callback = std::move(callback)](bool success, const QByteArray& bytes) {
        downloading_ = false;
        // An empty body counts as a failure: saved, it would pass the `exists` tests as a finished
        // installer.
        if (success && !bytes.isEmpty() && IO::SaveToFile(path_, bytes)) {
            callback();
        } else {
            Log::Warning(failure);
        }
    };
    // Set before the request, because `onBytes` clears it and must have the last word.
    downloading_ = true;
    ServerManager::GetBytesFromServer(this, endpoint_, onBytes, {.progressLog = onProgress});
}

void InstallerWIN::Install() {
    if (QFileInfo::exists(path_)) {
        InstallContinue();
        return;
    }
    Notices::Instance()->Inform("Informacja!"_pl, "Pobieranie"_pl);
    DownloadInstaller(version_, [this] { InstallContinue(); });
}

void InstallerWIN::InstallContinue() {
    if (!launcher_.IsSignedByPublisher(path_)) {
        // With the file gone, the next `Install` downloads it anew instead of meeting the same
        // one.
        IO::Remove({path_});
        Log::Warning("The installer is not signed by the publisher: " + path_);
    } else if (launcher_.StartElevated(path_)) {
        CommonManager::TurnOff();
    } else {
        Log::Warning("Cannot start " + path_);
    }
}

}  // namespace ovra
