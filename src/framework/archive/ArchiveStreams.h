#pragma once

#include <limits>
#include <memory>
#include <stdexcept>

#include <QIODevice>

#include "platform/AtomicFile.h"

struct z_stream_s;

// The bytes of an archive, with or without the gzip layer. Every failure is thrown as an `ArchiveError`.
namespace ovra {

struct ArchiveError : std::runtime_error {
    explicit ArchiveError(const QString& problem, FileFault fault = FileFault::Other)
        : std::runtime_error(problem.toStdString()), fault(fault) {}

    /// What the user is told of a file that could not be written.
    FileFault fault;
};

/// How much the records of an archive may unpack to. Past it, the unpacking stops before it writes more.
struct UnpackCeiling {
    /// The bytes of all records together, those dropped included; `FileFault::TooLarge` past it.
    qint64 most = std::numeric_limits<qint64>::max();
    /// The room that the disk of the target must keep free, checked while each file is written; `FileFault::NoRoom`
    /// when it would get less.
    qint64 keepFree = 0;
};

class ArchiveOutput {
public:
    ArchiveOutput(QIODevice& file, bool gzip);
    ~ArchiveOutput();

    void Write(QByteArrayView bytes);
    void WriteLength(qsizetype length);
    /// One file: its path and its content.
    void WriteRecord(const QString& path, const QString& sourceFile);
    void Finish();

private:
    void Deflate(QByteArrayView bytes, int flush);
    void Emit(QByteArrayView bytes);

    QIODevice& file_;
    std::unique_ptr<z_stream_s> zlib_;
};

class ArchiveInput {
public:
    ArchiveInput(QIODevice& file, bool gzip, UnpackCeiling ceiling = {});
    ~ArchiveInput();

    /// Exactly `count` bytes. Memory grows with the bytes that arrive, never with the count alone.
    [[nodiscard]] QByteArray Read(qsizetype count);
    /// None when fewer than four bytes are left.
    [[nodiscard]] std::optional<qint32> ReadLength();

    /// The path of the next record, with "/" as separator; none at the end of the archive.
    [[nodiscard]] std::optional<QString> ReadPath();
    /// The content that follows the path, into `folder`. It is dropped when the path leads out of the folder. A file
    /// that the ceiling stops is not left behind.
    void Extract(const QString& folder, const QString& path);

private:
    /// Fewer bytes than asked for only at the end.
    QByteArray ReadUpTo(qsizetype count);
    void CopyTo(QIODevice* target, qsizetype count);
    /// Counts a record's content against the ceiling's `most`.
    void Count(const QString& path, qint64 size);
    /// Throws unless the disk of `folder` can take `size` more bytes and keep its room.
    void RequireRoom(const QString& folder, qint64 size) const;

    QIODevice& file_;
    std::unique_ptr<z_stream_s> zlib_;
    QByteArray compressed_;
    bool ended_ = false;
    UnpackCeiling ceiling_;
    qint64 unpacked_ = 0;
};

}  // namespace ovra
