/*
 * Swaps a folder for a small in-memory filesystem, so that tests can make real writes fail. The
 * original is renamed aside and copied onto the mount; at the end the files are copied back over
 * it and it regains its name. In between, the disk can be filled with a filler file or remounted
 * read-only, and `Obstacles` pairs these steps with their undoing and the message for the user.
 */
#include "support/stress/OwnDisk.h"

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/mount.h>

namespace ovra::test {
namespace {

constexpr auto kFiller = ".filler";

/// Over what is there, so that nothing is lost when a copy falls short.
bool Copy(const QString& from, const QString& to) {
    bool whole = true;
    // Only files and links are visited, and folders are created for them on the way, so an empty
    // folder is not carried over.
    for (QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).fileName() == kFiller) {
            continue;
        }
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Neither `QFile::copy` nor `QFile::link` replaces an existing file.
        QFile::remove(target);
        // A link stays a link, as the mirrored pictures of a test's profile are.
        const QString linked = QFileInfo(path).symLinkTarget();
        // The copy stands before `&& whole` so that it runs even after an earlier failure; the
        // other way round, the first failure would skip the remaining files.
        whole = (linked.isEmpty() ? QFile::copy(path, target) : QFile::link(linked, target)) && whole;
    }
    return whole;
}

}  // namespace

OwnDisk::OwnDisk(const QString& folder, const QString& size)
    : folder_(QDir::cleanPath(folder)), aside_(folder_ + ".aside") {
    const QByteArray point = folder_.toLocal8Bit();
    const QByteArray options = ("size=" + size).toLatin1();
    // Each step needs the one before, and `||` stops at the first that fails. The copy comes last
    // because mounting hides whatever the folder held.
    if (!QDir().rename(folder_, aside_) || !QDir().mkpath(folder_) ||
        mount("tmpfs", point.constData(), "tmpfs", 0, options.constData()) != 0 || !Copy(aside_, folder_)) {
        ADD_FAILURE() << folder_.toStdString() << " cannot be put onto a disk of its own: " << std::strerror(errno);
        umount2(point.constData(), MNT_DETACH);
        QDir(folder_).removeRecursively();
        QDir().rename(aside_, folder_);
        return;
    }
    mounted_ = true;
}

OwnDisk::~OwnDisk() {
    if (!mounted_) {
        return;
    }
    // The order matters: the filler can be removed only from a writable disk, and the files must
    // be copied out before unmounting, which discards them. The mount point then has to go to free
    // the name for the original.
    SetReadOnly(false);
    Empty();
    EXPECT_TRUE(Copy(folder_, aside_));
    const QByteArray point = folder_.toLocal8Bit();
    EXPECT_EQ(umount2(point.constData(), MNT_DETACH), 0) << std::strerror(errno);
    QDir(folder_).removeRecursively();
    EXPECT_TRUE(QDir().rename(aside_, folder_));
}

void OwnDisk::Fill() {
    QFile fill(QDir(folder_).filePath(kFiller));
    fill.open(QIODevice::WriteOnly | QIODevice::Append);
    const QByteArray block(4096, 'x');
    // `flush` forces each block out of the buffer of `QFile`, so a full disk shows at once. On a
    // disk of "4m" this ends after at most 1024 blocks.
    while (fill.write(block) == block.size() && fill.flush()) {
    }
    // The last blocks, which a whole one no longer fits into.
    while (fill.write("x", 1) == 1 && fill.flush()) {
    }
}

void OwnDisk::Empty() {
    // Without a filler this does nothing, so it may be called without `Fill`, as the destructor
    // does.
    QFile::remove(QDir(folder_).filePath(kFiller));
}

void OwnDisk::SetReadOnly(bool readOnly) {
    const QByteArray point = folder_.toLocal8Bit();
    // A remount changes the flag of the filesystem in place, so its files stay.
    const unsigned long flags = readOnly ? MS_REMOUNT | MS_RDONLY : static_cast<unsigned long>(MS_REMOUNT);
    if (mount("tmpfs", point.constData(), "tmpfs", flags, nullptr) != 0) {
        // Busy while a file there is open for writing: name the files that this program holds open there.
        QStringList open;
        for (const QFileInfo& descriptor : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
            // The slash keeps out a neighbour whose name merely starts alike, such as "disk2"
            // beside "disk".
            if (descriptor.symLinkTarget().startsWith(folder_ + u'/')) {
                open.append(descriptor.symLinkTarget());
            }
        }
        ADD_FAILURE() << folder_.toStdString() << " cannot be made " << (readOnly ? "read-only" : "writable") << ": "
                      << std::strerror(errno) << "; open there: " << open.join(", ").toStdString();
    }
}

QList<OwnDisk::Obstacle> OwnDisk::Obstacles() {
    // The functions hold `this`, so the list must not outlive the disk. Each `lower` undoes only
    // its own `raise`.
    return {
        {"full", [this] { Fill(); }, [this] { Empty(); }, "Na dysku brakuje miejsca."},
        {"read-only", [this] { SetReadOnly(true); }, [this] { SetReadOnly(false); },
         "Plik lub jego folder jest tylko do odczytu albo aplikacja nie ma prawa go zmieniać."},
    };
}

}  // namespace ovra::test
