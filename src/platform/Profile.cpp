#include "platform/Profile.h"

#include <QDir>
#include <QStandardPaths>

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
    FinishFolderReplacement(paths_.data);
    QDir().mkpath(paths_.data);
}

QString Profile::DataPath(const QString& name) {
    return JoinPath(Paths().data, name);
}

}  // namespace ovra
