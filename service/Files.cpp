/*
 * Keeps files below one folder readable by their owner alone and ties each stored file to a
 * generated address. Store makes the name, writes the bytes and returns the address; Find turns
 * such an address back into a path, and Remove goes through Find, so both accept only what the
 * pattern kAddress matches. MakePrivate brings a folder that may already exist to the same
 * permissions that new files get.
 */
#include "service/Files.h"

#include <regex>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace ovra::service {
namespace {

// These names must stay the same as the folder alternatives in kAddress, or Find and Remove would
// no longer know the files that Store makes.
QString KindFolder(Files::Kind kind) {
    switch (kind) {
        case Files::Kind::Resource:
            return "resources";
        case Files::Kind::Icon:
            return "icons";
        case Files::Kind::Message:
            return "messages";
        case Files::Kind::Contact:
            return "contacts";
    }
    return {};
}

/// Only what `Store` makes: a folder of its own, 32 hexadecimal digits and a known extension.
const std::regex kAddress(R"((?:/ruvo)?/(files/(?:resources|icons|messages|contacts)/[0-9a-f]{32}\.(?:dat|png|jpg)))");

constexpr QFile::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kPrivateFolder = kPrivateFile | QFile::ExeOwner;

}  // namespace

void MakePrivate(const QString& folder) {
    MakePrivateFolder(folder);
    // MakePrivateFolder leaves a folder that exists as it was, so its permissions are set here as
    // well.
    QFile::setPermissions(folder, kPrivateFolder);
    // The database with its journal, and any copy of it that was set aside as damaged.
    for (const QFileInfo& file : QDir(folder).entryInfoList({"service.sqlite*"}, QDir::Files | QDir::NoSymLinks)) {
        QFile::setPermissions(file.filePath(), kPrivateFile);
    }
    const QString files = folder + "/files";
    // isDir follows a symbolic link, hence the second test: changing permissions through a link
    // would reach files outside the folder.
    if (!QFileInfo(files).isDir() || QFileInfo(files).isSymLink()) {
        return;
    }
    QFile::setPermissions(files, kPrivateFolder);
    QDirIterator entries(files, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        QFile::setPermissions(entry.filePath(), entry.isDir() ? kPrivateFolder : kPrivateFile);
    }
}

void MakePrivateFolder(const QString& path) {
    const QString absolute = QDir::cleanPath(QDir().absoluteFilePath(path));
    QStringList missing;
    // Climbs to the nearest level that exists; the root is its own parent, which ends the climb.
    // With only /a present, /a/b/c gives /a/b, then /a/b/c, parents first because mkdir makes one
    // level at a time.
    for (QString level = absolute; !QFileInfo::exists(level) && level != QFileInfo(level).path();
         level = QFileInfo(level).path()) {
        missing.prepend(level);
    }
    for (const QString& level : missing) {
        QDir().mkdir(level, kPrivateFolder);
    }
}

void MakePrivateFile(const QString& path) {
    QFile::setPermissions(path, kPrivateFile);
}

QString Files::Store(Kind kind, const QByteArray& bytes, const QString& extension) const {
    const QString address =
        "files/" + KindFolder(kind) + '/' + QUuid::createUuid().toString(QUuid::Id128) + '.' + extension;
    MakePrivateFolder(QFileInfo(folder_ + '/' + address).absolutePath());
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // partial file at the address.
    QSaveFile file(folder_ + '/' + address);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        throw std::runtime_error("The file cannot be stored: " + file.errorString().toStdString());
    }
    MakePrivateFile(folder_ + '/' + address);
    return address;
}

void Files::Remove(const QString& address) const {
    // The pattern wants a leading slash, which a stored address lacks.
    const QByteArray path = '/' + address.toLatin1();
    if (const std::optional<QString> file = Find(path)) {
        QFile::remove(*file);
    }
}

std::optional<QString> Files::Find(QByteArrayView path) const {
    std::cmatch match;
    if (!std::regex_match(path.begin(), path.end(), match, kAddress)) {
        return std::nullopt;
    }
    // The captured group starts at "files/", so a "/ruvo" in front is dropped. Whether the file
    // exists is not checked.
    return folder_ + '/' + QString::fromLatin1(match[1].str());
}

}  // namespace ovra::service
