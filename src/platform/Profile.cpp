/*
 * Works out where a user's files live and who may read them. `Claim` locks a profile against a
 * second process and the constructor readies its data folder; both narrow the process's file mask
 * before they create anything. Files meant for sharing are opened up again one by one, using the
 * mask remembered from before.
 */
#include "platform/Profile.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include "platform/FolderSwap.h"
#include "platform/Paths.h"

namespace ovra {

ProfilePaths ProfilePaths::Under(const QString& folder) {
    // Made absolute at once, so a later change of the working directory does not move the profile.
    const QDir root(QDir::cleanPath(QDir(folder).absolutePath()));
    return {.data = root.filePath("data"),
            .storage = root.filePath("storage"),
            .downloads = root.filePath("storage/Downloads"),
            .gallery = root.filePath("storage/Pictures"),
            .preferences = root.filePath("preferences.ini"),
            .service = root.filePath("service")};
}

ProfilePaths ProfilePaths::Standard() {
    const auto place = &QStandardPaths::writableLocation;
    return {.data = place(QStandardPaths::GenericDataLocation) + "/ovra/data",
            .storage = place(QStandardPaths::DocumentsLocation),
            .downloads = place(QStandardPaths::DownloadLocation),
            .gallery = place(QStandardPaths::PicturesLocation),
            .preferences = place(QStandardPaths::GenericConfigLocation) + "/ovra/preferences.ini",
            .service = place(QStandardPaths::GenericDataLocation) + "/ovra/service"};
}

namespace {

/// The mask that the process was started with.
std::optional<mode_t> usualMask;

}  // namespace

void Profile::KeepPrivate() {
    // Boards, recordings, sentences and messages say much about a person: what the app makes is the user's alone.
    const mode_t before = umask(S_IRWXG | S_IRWXO);
    // Just the first call sees the user's own mask. A later one would get back the private mask
    // set here.
    if (!usualMask) {
        usualMask = before;
    }
}

void Profile::MakeShareable(const QString& file, const QString& root) {
    mode_t mask = 0;
    if (usualMask) {
        mask = *usualMask;
    } else {
        // The mask can be read only by setting it, so it is put back at once.
        mask = umask(0);
        umask(mask);
    }
    // A usual mask of 022 gives 0644 here and 0755 for the folders below.
    chmod(QFile::encodeName(file).constData(), (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH) & ~mask);
    const QString top = QDir::cleanPath(root);
    // Climbs from the file's folder and stops before `root`, which keeps its mode. For
    // `/p/a/b/x.png` under `/p` it changes `/p/a/b` and `/p/a`. The folders are absolute paths, so
    // `root` must be one too.
    for (QString folder = QFileInfo(file).absolutePath(); folder.startsWith(top + u'/');
         folder = QFileInfo(folder).absolutePath()) {
        chmod(QFile::encodeName(folder).constData(), ACCESSPERMS & ~mask);
    }
}

std::unique_ptr<QLockFile> Profile::Claim(const ProfilePaths& paths) {
    KeepPrivate();
    QDir().mkpath(paths.data);
    // The lock file lies beside the data folder, as `data.lock`, and not in it.
    auto lock = std::make_unique<QLockFile>(paths.data + ".lock");
    // By default Qt takes a lock for stale after 30 seconds. Zero turns that off, so a long
    // session keeps its profile.
    lock->setStaleLockTime(0);
    // A lock held elsewhere gives null. After another failure, such as a missing permission, the
    // caller still gets the object, but it holds no lock.
    if (!lock->tryLock() && lock->error() == QLockFile::LockFailedError) {
        return nullptr;
    }
    return lock;
}

Profile::Profile(ProfilePaths paths) : paths_(std::move(paths)) {
    KeepPrivate();
    FinishFolderReplacement(paths_.data);
    QDir().mkpath(paths_.data);
    // Files that an earlier version made readable to all are out of others' reach inside it.
    QFile::setPermissions(paths_.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The mask acts on new files only, so an existing one needs its mode set.
    if (QFileInfo::exists(paths_.preferences)) {
        QFile::setPermissions(paths_.preferences, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// A name that begins with a separator comes back alone, without the data folder.
QString Profile::DataPath(const QString& name) {
    return JoinPath(Paths().data, name);
}

}  // namespace ovra
