/*
 * Packs files into one archive and unpacks it again, in jobs that are handed to Async. An archive
 * is a header length, the encoded header, then one record per file until the stream ends, and the
 * reading functions take these parts in the order in which the packing ones write them. An
 * ArchiveError ends in the job, as a failed result or an empty answer for the callback. Job and
 * frame thread share a ProgressText, which holds the latest file name.
 */
#include "framework/archive/Archivizer.h"

#include <mutex>

#include <QDir>

#include "framework/archive/ArchiveStreams.h"
#include "framework/scene/Async.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace ovra {
namespace {

using HeaderCondMeth = Archivizer::HeaderCondMeth;

// A header holds a whole board as text, yet nothing near this.
constexpr qint32 kLongestHeader = 64 * 1024 * 1024;

/// Written by the job and read by the frame thread.
class ProgressText {
public:
    void Set(const QString& text) {
        const std::scoped_lock lock(mutex_);
        text_ = text;
    }
    [[nodiscard]] QString Get() const {
        // The copy is made under the lock, because reading a QString while another thread assigns
        // it is a data race. A name that is replaced before the next read is not heard of.
        const std::scoped_lock lock(mutex_);
        return text_;
    }

private:
    mutable std::mutex mutex_;
    QString text_;
};

/// An error is logged and answers an empty result.
template <typename Result, typename Job>
void RunJob(const QObject* owner, StringMethod progress, std::function<void(Result)> callback, Job job) {
    const auto text = std::make_shared<ProgressText>();
    const auto work = [text, job = std::move(job)]() -> Result {
        try {
            return job(*text);
        } catch (const ArchiveError& error) {
            Log::Info(error.what());
            return {};
        }
    };
    Async::OperationToDo(owner, work, std::move(callback), [text, progress = std::move(progress)] {
        if (progress) {
            progress(text->Get());
        }
    });
}

// Writes a length even without a header: it is then 0 with no bytes after it, which GetHeader
// reads back as nullopt. A failed Encode must not pass for that case, so it throws before anything
// is written.
void AddHeader(const std::optional<ArchiveHeader>& header, ArchiveOutput& stream) {
    const auto bytes = header ? nrbf::Encode(*header) : QByteArray();
    if (!bytes) {
        Log::Error("The archive header holds a value that cannot be written");
        throw ArchiveError("No archive without its header");
    }
    stream.WriteLength(bytes->size());
    stream.Write(*bytes);
}

// Goes into subfolders before it records the folder's own files. Only files become records, so an
// empty folder leaves no trace. Links to folders are not followed, which keeps a link to a parent
// from recursing without end.
void PackDirectory(const QString& readingPath, const QString& localPath, ArchiveOutput& stream,
                   ProgressText& progress) {
    const QDir folder(JoinPath(readingPath, localPath));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
        PackDirectory(readingPath, JoinPath(localPath, name), stream, progress);
    }
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        progress.Set(name);
        stream.WriteRecord(JoinPath(localPath, name), folder.filePath(name));
    }
}

void PackParts(const QString& readingPath, const QStringList& fileParts, ArchiveOutput& stream,
               ProgressText& progress) {
    for (const QString& part : fileParts) {
        // An empty part gives an empty QFileInfo, which is neither file nor folder, so it is
        // skipped. A part that does not exist is passed over in the same way, without an error.
        const QFileInfo entry(part.isEmpty() ? part : JoinPath(readingPath, part));
        if (entry.isFile()) {
            stream.WriteRecord(part, entry.filePath());
            progress.Set(part);
        } else if (entry.isDir()) {
            PackDirectory(readingPath, part, stream, progress);
        }
    }
}

std::optional<ArchiveHeader> GetHeader(ArchiveInput& stream) {
    const auto length = stream.ReadLength();
    // The length comes from the file, so it is checked before Read is asked for that many bytes. A
    // length of 0 or less means no header and reads nothing more, whereas a missing length is an
    // error.
    if (!length || *length > kLongestHeader) {
        throw ArchiveError("The header's length is missing or impossible");
    }
    if (*length <= 0) {
        return std::nullopt;
    }
    auto header = nrbf::Decode<ArchiveHeader>(stream.Read(*length));
    if (!header) {
        throw ArchiveError("The header is not an ArchiveHeader");
    }
    return header;
}

/// Without a `writingPath`, only the header is read.
std::optional<ArchiveHeader> Unpack(const QString& packPath, bool gzip, const std::optional<QString>& writingPath,
                                    const HeaderCondMeth& rejects, ProgressText& progress,
                                    const UnpackCeiling& ceiling = {}) {
    QFile file(packPath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ArchiveError("Cannot read " + packPath);
    }
    ArchiveInput stream(file, gzip, ceiling);
    auto header = GetHeader(stream);
    // Asked before the first record is extracted, so a rejected archive writes no files. Without a
    // header there is nothing to ask about: the records are extracted, though the answer is
    // nullopt just as for a rejection.
    if (header && rejects && rejects(header->parameters)) {
        return std::nullopt;
    }
    if (writingPath) {
        while (const auto path = stream.ReadPath()) {
            progress.Set(*path);
            stream.Extract(*writingPath, *path);
        }
    }
    return header;
}

// Goes by the name alone and minds case: "a.gzip" counts, "a.GZIP" does not. PackArchive takes
// compression from its argument and not from the name, so a compressed archive needs this ending
// to be unpacked here.
bool IsGzip(const QString& packPath) {
    return packPath.endsWith(".gzip");
}

}  // namespace

void Archivizer::PackArchive(const QObject* owner, std::optional<ArchiveHeader> header, const QString& readingPath,
                             const QStringList& fileParts, const QString& exportFile, StringMethod progress,
                             BoolMethod callback, bool zipCompression) {
    // The explicit PackMethod picks the other overload, which does the work.
    PackArchive(owner, std::move(header), readingPath, fileParts, exportFile, std::move(progress),
                PackMethod([callback = std::move(callback)](const WriteResult& result) {
                    if (callback) {
                        callback(static_cast<bool>(result));
                    }
                }),
                zipCompression);
}

void Archivizer::PackArchive(const QObject* owner, std::optional<ArchiveHeader> header, const QString& readingPath,
                             const QStringList& fileParts, const QString& exportFile, StringMethod progress,
                             PackMethod callback, bool zipCompression) {
    RunJob(owner, std::move(progress), std::move(callback), [=](ProgressText& text) {
        WriteResult result;
        try {
            result = WriteAtomically(exportFile, [&](QIODevice& file) {
                ArchiveOutput stream(file, zipCompression);
                AddHeader(header, stream);
                PackParts(readingPath, fileParts, stream, text);
                // Comes after the last record and before true is returned, so that the stream is
                // complete when WriteAtomically goes on with the file.
                stream.Finish();
                return true;
            });
        } catch (const ArchiveError& error) {
            // Thrown while writing, so the reason may be the disk's and not the file's being read.
            result = WriteFailure(exportFile, error.what(), error.fault);
        }
        if (!result) {
            Log::Info(result.error);
        }
        return result;
    });
}

void Archivizer::UnpackArchive(const QObject* owner, const QString& packPath, const QString& writingPath,
                               StringMethod progress, HeaderMethod callback, HeaderCondMeth headerConditions,
                               UnpackCeiling ceiling) {
    UnpackArchive(
        owner, packPath, writingPath, std::move(progress),
        UnpackMethod([callback = std::move(callback)](std::optional<ArchiveHeader> header, FileFault /*fault*/) {
            if (callback) {
                callback(std::move(header));
            }
        }),
        std::move(headerConditions), ceiling);
}

void Archivizer::UnpackArchive(const QObject* owner, const QString& packPath, const QString& writingPath,
                               StringMethod progress, UnpackMethod callback, HeaderCondMeth headerConditions,
                               UnpackCeiling ceiling) {
    using Unpacked = std::pair<std::optional<ArchiveHeader>, FileFault>;
    // Makes one try at the archive. A failed gzip try rethrows to ask for a plain one, unless the
    // fault is one of the three that a second try would not cure. A failed plain try is answered
    // as a pair without a header.
    const auto unpack = [=](bool gzip, ProgressText& text) -> Unpacked {
        try {
            return {Unpack(packPath, gzip, writingPath, headerConditions, text, ceiling), FileFault::None};
        } catch (const ArchiveError& error) {
            // A file that the disk would not take fails as much without gzip, and the archive is not to blame. Nor
            // would a second try stay below the ceiling.
            const bool told = error.fault == FileFault::NoRoom || error.fault == FileFault::NotAllowed ||
                              error.fault == FileFault::TooLarge;
            if (gzip && !told) {
                Log::Info(QString("Maybe it is not gzip? ") + error.what());
                Log::Info("NOT GZIP? LET'S TRY SIMPLE UNPACK.");
                throw;
            }
            Log::Info(error.what());
            return {std::nullopt, told ? error.fault : FileFault::None};
        }
    };
    const auto answer = [callback = std::move(callback)](const Unpacked& unpacked) {
        if (callback) {
            callback(unpacked.first, unpacked.second);
        }
    };
    // RunJob deduces Result from the callback's type, which a bare lambda does not offer, hence
    // the explicit std::function.
    RunJob(owner, std::move(progress), std::function<void(Unpacked)>(answer), [=](ProgressText& text) {
        // If "a.gzip" holds plain data, the gzip try throws, the empty catch lets control fall
        // through, and the plain try reads from the start again, since Unpack opens the file anew.
        if (IsGzip(packPath)) {
            try {
                return unpack(true, text);
            } catch (const ArchiveError&) {
            }
        }
        return unpack(false, text);
    });
}

void Archivizer::GetArchiveHeader(const QObject* owner, const QString& packPath, StringMethod progress,
                                  HeaderMethod callback, HeaderCondMeth headerConditions) {
    RunJob(owner, std::move(progress), std::move(callback), [=](ProgressText& text) {
        return Unpack(packPath, IsGzip(packPath), std::nullopt, headerConditions, text);
    });
}

}  // namespace ovra
