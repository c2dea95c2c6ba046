/*
 * Packs files into a gzip stream of bare records, and unpacks such a stream one record per call.
 * Zip runs Compress as a job inside WriteAtomically, while DecompressFile works at once on the
 * caller's stream and is called again until it answers false. No header length is written, so
 * Archivizer, which expects one first, is not the reader for these streams.
 */
#include "framework/archive/ZipTool.h"

#include <QDir>

#include "framework/scene/Async.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace ovra {
namespace {

void Compress(const QString& filePartsPath, const QStringList& fileParts, QIODevice& file,
              const StringMethod& progress) {
    ArchiveOutput stream(file, true);
    const auto add = [&](const QString& name, const QString& source) {
        stream.WriteRecord(name, source);
        if (progress) {
            progress(name);
        }
    };
    for (const QString& part : fileParts) {
        const QString path = JoinPath(filePartsPath, part);
        if (QFileInfo(path).isFile()) {
            add(part, path);
            continue;
        }
        // These files are recorded by bare name, whereas a part that is itself a file keeps its
        // relative path: part "a" gives "x.png", part "a/x.png" gives "a/x.png".
        for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::Files | QDir::Hidden)) {
            add(entry.fileName(), entry.filePath());
        }
    }
    stream.Finish();
}

}  // namespace

void ZipTool::Zip(const QObject* owner, const QString& exportZipPath, const QString& filePartsPath,
                  const QStringList& fileParts, BoolMethod callback, StringMethod progress) {
    const auto job = [=] {
        return static_cast<bool>(WriteAtomically(exportZipPath, [&](QIODevice& file) {
            // Caught inside the writer, so that WriteAtomically learns of the failure by false and
            // not by an exception.
            try {
                Compress(filePartsPath, fileParts, file, progress);
                return true;
            } catch (const ArchiveError& error) {
                Log::Info(error.what());
                return false;
            }
        }));
    };
    Async::OperationToDo(owner, job, std::move(callback));
}

bool ZipTool::DecompressFile(const QString& sourceDirectory, ArchiveInput& zipStream, const StringMethod& progress) {
    const auto path = zipStream.ReadPath();
    if (!path) {
        return false;
    }
    if (progress) {
        progress(*path);
    }
    zipStream.Extract(sourceDirectory, *path);
    return true;
}

}  // namespace ovra
