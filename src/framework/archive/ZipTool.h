#pragma once

#include <QObject>
#include <QStringList>

#include "framework/archive/ArchiveStreams.h"
#include "framework/scene/Callbacks.h"

namespace ovra {

/// A simpler packer: gzip-compressed records with no header, and of a folder only the files that lie directly in it.
class ZipTool {
public:
    /// A background job. `progress` is called on the job's thread.
    static void Zip(const QObject* owner, const QString& exportZipPath, const QString& filePartsPath,
                    const QStringList& fileParts, BoolMethod callback, StringMethod progress = {});
    /// Writes the next record below `sourceDirectory`; false at the end of the stream.
    static bool DecompressFile(const QString& sourceDirectory, ArchiveInput& zipStream,
                               const StringMethod& progress = {});
};

}  // namespace ovra
