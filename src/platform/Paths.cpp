/*
 * Joins paths as plain text and tests whether one path lies below another. The joins do not touch
 * the disk, so they cannot notice links; the test resolves both sides on the file system first.
 */
#include "platform/Paths.h"

#include <filesystem>

#include <QDir>
#include <QFile>

namespace ovra {
namespace {

bool IsSeparator(QChar character) {
    return character == u'/' || character == u'\\';
}

std::optional<QString> Resolve(const QString& path) {
    std::error_code error;
    // Follows links in the part of the path that exists and tidies the rest as text.
    const auto resolved = std::filesystem::weakly_canonical(QFile::encodeName(path).toStdString(), error);
    // The system ends a path at a null character, so the result would belong to a shorter path
    // than the one given.
    if (error || path.isEmpty() || path.contains(QChar::Null)) {
        return std::nullopt;
    }
    return QDir::cleanPath(QFile::decodeName(resolved.c_str()));
}

}  // namespace

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || (!name.isEmpty() && IsSeparator(name.front()))) {
        return name;
    }
    return IsSeparator(folder.back()) ? folder + name : folder + u'/' + name;
}

std::optional<QString> JoinInside(const QString& folder, const QString& name) {
    const QString relative = QString(name).replace(u'\\', u'/');
    const bool hasDrive = relative.size() > 2 && relative.mid(1, 2) == u":/";
    // Steps are compared whole: `a..b` passes, while `a/../b` is refused although it would stay
    // inside. A name such as `./` is refused because it means the folder itself.
    if (relative.startsWith(u'/') || hasDrive || relative.contains(QChar::Null) ||
        relative.split(u'/').contains(u"..") || relative.isEmpty() || QDir::cleanPath(relative) == u".") {
        return std::nullopt;
    }
    return JoinPath(folder, relative);
}

bool IsInside(const QString& folder, const QString& path) {
    const auto root = Resolve(folder);
    const auto resolved = Resolve(path);
    // The added slash keeps `/data/ab` from counting as inside `/data/a`. The folder is not inside
    // itself.
    return root && resolved && resolved->startsWith(*root + u'/');
}

}  // namespace ovra
