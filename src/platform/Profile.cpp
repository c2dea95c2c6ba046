#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include "platform/FolderSwap.h"
#include "platform/Paths.h"

namespace ovra {

ProfilePaths ProfilePaths::Under(const QString& folder) {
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

Profile::Profile(ProfilePaths paths) : paths_(std::move(paths)) {
    // Boards, recordings, sentences and messages say much about a person: what the app makes is the user's alone.
    umask(S_IRWXG | S_IRWXO);
    FinishFolderReplacement(paths_.data);
    QDir().mkpath(paths_.data);
    // Files that an earlier version made readable to all are out of others' reach inside it.
    QFile::setPermissions(paths_.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (QFileInfo::exists(paths_.preferences)) {
        QFile::setPermissions(paths_.preferences, QFile::ReadOwner | QFile::WriteOwner);
    }
}

QString Profile::DataPath(const QString& name) {
    return JoinPath(Paths().data, name);
}

}  // namespace ovra
