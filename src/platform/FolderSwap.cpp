#include "platform/FolderSwap.h"

#include <cerrno>

#include <QDir>
#include <QFileInfo>

namespace ovra {
namespace {

// A staging folder becomes "ready" by one rename once it is whole, so that recovery can tell it from a half-made one.
QString ReadyFolderOf(const QString& folder) {
    return folder + ".ready";
}

QString ReplacedFolderOf(const QString& folder) {
    return folder + ".replaced";
}

bool Rename(const QString& from, const QString& to) {
    errno = 0;
    return QDir().rename(from, to);
}

WriteResult RenameFailure(const QString& folder, const QString& from) {
    const int errorCode = errno;
    return WriteFailure(folder, QString("cannot move \"%1\" into its place: %2").arg(from, qt_error_string(errorCode)),
                        FaultOf(errorCode));
}

void RemoveFolder(const QString& path) {
    if (QFileInfo::exists(path)) {
        QDir(path).removeRecursively();
    }
}

/// A replaced folder is moved to a name of its own before it is removed, which may take a while: so that the next
/// replacement finds its place free even while an earlier removal still runs.
QString DiscardedFolderOf(const QString& folder) {
    const QString stem = ReplacedFolderOf(folder) + '.';
    QString name;
    for (int number = 1; QFileInfo::exists(name = stem + QString::number(number)); ++number) {
    }
    return name;
}

/// What a removal that a kill cut short left behind.
void RemoveDiscardedFolders(const QString& folder) {
    const QFileInfo replaced(ReplacedFolderOf(folder));
    for (const QFileInfo& entry :
         QDir(replaced.absolutePath()).entryInfoList({replaced.fileName() + ".*"}, QDir::Dirs | QDir::Hidden)) {
        RemoveFolder(entry.filePath());
    }
}

}  // namespace

QString StagingFolderOf(const QString& folder) {
    return QDir::cleanPath(folder) + ".staging";
}

WriteResult ReplaceFolder(const QString& folder, const std::function<void(std::function<void()>)>& removeLater) {
    const QString target = QDir::cleanPath(folder);
    const QString staging = StagingFolderOf(target);
    const QString ready = ReadyFolderOf(target);
    const QString replaced = ReplacedFolderOf(target);
    RemoveFolder(ready);
    RemoveFolder(replaced);
    if (!Rename(staging, ready)) {
        const WriteResult failure = RenameFailure(target, staging);
        RemoveFolder(staging);
        return failure;
    }
    if (QFileInfo::exists(target) && !Rename(target, replaced)) {
        const WriteResult failure = RenameFailure(target, target);
        RemoveFolder(ready);
        return failure;
    }
    if (!Rename(ready, target)) {
        const WriteResult failure = RenameFailure(target, ready);
        Rename(replaced, target);
        RemoveFolder(ready);
        return failure;
    }
    const QString discarded = DiscardedFolderOf(target);
    const QString doomed = QFileInfo::exists(replaced) && Rename(replaced, discarded) ? discarded : replaced;
    const auto remove = [doomed] { RemoveFolder(doomed); };
    removeLater ? removeLater(remove) : remove();
    return {};
}

void FinishFolderReplacement(const QString& folder) {
    const QString target = QDir::cleanPath(folder);
    RemoveFolder(StagingFolderOf(target));
    if (!QFileInfo::exists(target)) {
        // Killed between the two renames of the swap: the ready folder is the whole new one.
        if (!Rename(ReadyFolderOf(target), target)) {
            Rename(ReplacedFolderOf(target), target);
        }
    }
    RemoveFolder(ReadyFolderOf(target));
    RemoveFolder(ReplacedFolderOf(target));
    RemoveDiscardedFolders(target);
}

}  // namespace ovra
