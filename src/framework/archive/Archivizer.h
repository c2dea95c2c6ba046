#pragma once

#include <QObject>
#include <QStringList>

#include "framework/archive/ArchiveStreams.h"
#include "framework/scene/Callbacks.h"
#include "platform/AtomicFile.h"
#include "platform/nrbf/Nrbf.h"

namespace ovra {

/// Writes and reads package archives (see docs/formats.md) as background jobs. `progress` hears, once a frame, the name
/// of the file being handled.
class Archivizer {
public:
    /// Answers true to reject the header. It runs on the job's thread.
    using HeaderCondMeth = std::function<bool(const Json& parameters)>;
    using HeaderMethod = std::function<void(std::optional<ArchiveHeader>)>;
    /// Learns why the archive could not be written, or nothing on success.
    using PackMethod = std::function<void(WriteResult)>;
    /// Learns the header, or none and why: the disk's fault when a file could not be written, `FileFault::TooLarge`
    /// past the ceiling's `most`, else `FileFault::None`.
    using UnpackMethod = std::function<void(std::optional<ArchiveHeader>, FileFault)>;

    /// `fileParts` are files or folders below `readingPath`. A failure leaves an existing `exportFile` as it was.
    static void PackArchive(const QObject* owner, std::optional<ArchiveHeader> header, const QString& readingPath,
                            const QStringList& fileParts, const QString& exportFile, StringMethod progress,
                            BoolMethod callback, bool zipCompression = true);
    static void PackArchive(const QObject* owner, std::optional<ArchiveHeader> header, const QString& readingPath,
                            const QStringList& fileParts, const QString& exportFile, StringMethod progress,
                            PackMethod callback, bool zipCompression = true);
    /// Answers none when the archive has no header, its header was rejected, or it could not be unpacked, which
    /// includes reaching the ceiling. Only a name that ends in ".gzip" is decompressed.
    static void UnpackArchive(const QObject* owner, const QString& packPath, const QString& writingPath,
                              StringMethod progress, HeaderMethod callback, HeaderCondMeth headerConditions = {},
                              UnpackCeiling ceiling = {});
    static void UnpackArchive(const QObject* owner, const QString& packPath, const QString& writingPath,
                              StringMethod progress, UnpackMethod callback, HeaderCondMeth headerConditions = {},
                              UnpackCeiling ceiling = {});
    static void GetArchiveHeader(const QObject* owner, const QString& packPath, StringMethod progress,
                                 HeaderMethod callback, HeaderCondMeth headerConditions = {});
};

}  // namespace ovra
