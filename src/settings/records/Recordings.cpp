/*
 * Ties recordings to one profile folder: new ones get a random name there, and a stored path must
 * lie inside it before its file is looked for.
 */
#include "settings/records/Recordings.h"

#include <QFileInfo>
#include <QUuid>

#include "platform/Paths.h"
#include "platform/Profile.h"

namespace ovra::recordings {

QString Folder() {
    return Profile::DataPath(kFolderName);
}

QString NewPath() {
    return JoinPath(Folder(), QUuid::createUuid().toString(QUuid::WithoutBraces) + ".wav");
}

bool Exists(const QString& path) {
    return IsInside(Folder(), path) && QFileInfo(path).isFile();
}

}  // namespace ovra::recordings
