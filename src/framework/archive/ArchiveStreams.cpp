/*
 * Writes and reads an archive as a plain run of records: path length, path, content length,
 * content. Bytes pass through zlib when the gzip layer is on and go straight to or from the device
 * when it is off. A writer calls `WriteRecord` for each file and then `Finish`. A reader takes
 * turns between `ReadPath` and `Extract` until no path comes, as nothing but the lengths marks
 * where a record ends. Extracted files are written under a temporary name and renamed once
 * complete.
 */
#include "framework/archive/ArchiveStreams.h"

#include <cerrno>
#include <filesystem>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

namespace ovra {
namespace {

constexpr qsizetype kChunk = 64 * 1024;
// Adding 16 to the window bits tells zlib to use the gzip header and trailer instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr qint32 kLongestPath = 4096;
// How often the room on the disk is looked at again while a large file is written, as others may be writing too.
constexpr qint64 kRoomCheckEvery = 4 * 1024 * 1024;

// Only the address is kept, so the bytes must stay alive and unmoved until zlib has used them up.
void Point(z_stream& zlib, QByteArrayView input) {
    zlib.next_in = reinterpret_cast<const Bytef*>(input.data());
    zlib.avail_in = static_cast<uInt>(input.size());
}

void PointOutput(z_stream& zlib, QByteArray& output) {
    zlib.next_out = reinterpret_cast<Bytef*>(output.data());
    zlib.avail_out = static_cast<uInt>(output.size());
}

}  // namespace

ArchiveOutput::ArchiveOutput(QIODevice& file, bool gzip) : file_(file) {
    if (gzip) {
        // `make_unique` zeroes the struct, which makes zlib use its own allocator.
        zlib_ = std::make_unique<z_stream>();
        if (deflateInit2(zlib_.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            throw ArchiveError("Cannot start compressing");
        }
    }
}

ArchiveOutput::~ArchiveOutput() {
    if (zlib_) {
        deflateEnd(zlib_.get());
    }
}

void ArchiveOutput::Write(QByteArrayView bytes) {
    zlib_ ? Deflate(bytes, Z_NO_FLUSH) : Emit(bytes);
}

void ArchiveOutput::WriteLength(qsizetype length) {
    // Lengths are stored as signed 32-bit numbers, so 2147483647 is the largest that fits.
    if (length > std::numeric_limits<qint32>::max()) {
        throw ArchiveError("A file is too large for an archive");
    }
    const qint32 littleEndian = qToLittleEndian(static_cast<qint32>(length));
    Write({reinterpret_cast<const char*>(&littleEndian), sizeof littleEndian});
}

void ArchiveOutput::WriteRecord(const QString& path, const QString& sourceFile) {
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly)) {
        throw ArchiveError("Cannot read " + sourceFile);
    }
    QByteArray units(path.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(path.utf16(), path.size(), units.data());
    // The length counts UTF-16 units, not bytes: "a/b" is written as 3, followed by 6 bytes.
    WriteLength(path.size());
    Write(units);

    qsizetype left = source.size();
    // The length goes out before the content. If the file then turns out shorter, the archive
    // cannot be put right, and the loop throws.
    WriteLength(left);
    while (left > 0) {
        const QByteArray chunk = source.read(std::min(left, kChunk));
        if (chunk.isEmpty()) {
            throw ArchiveError("Cannot read all of " + sourceFile);
        }
        Write(chunk);
        left -= chunk.size();
    }
}

// Needed after the last record: zlib still holds back data until then, and the destructor frees it
// without writing.
void ArchiveOutput::Finish() {
    if (zlib_) {
        Deflate({}, Z_FINISH);
    }
}

void ArchiveOutput::Deflate(QByteArrayView bytes, int flush) {
    QByteArray chunk(kChunk, Qt::Uninitialized);
    Point(*zlib_, bytes);
    do {
        PointOutput(*zlib_, chunk);
        deflate(zlib_.get(), flush);
        // Emits only the part that was filled: with 60000 of 65536 bytes still free, that is 5536.
        // A chunk filled to the brim may mean that more is waiting, so the loop goes round again.
        Emit(QByteArrayView(chunk).chopped(zlib_->avail_out));
    } while (zlib_->avail_out == 0);
}

void ArchiveOutput::Emit(QByteArrayView bytes) {
    // Cleared first, so that an error left by an earlier call is not taken for the cause of this
    // one.
    errno = 0;
    if (!bytes.isEmpty() && file_.write(bytes.data(), bytes.size()) != bytes.size()) {
        throw ArchiveError(file_.errorString(), FaultOf(errno));
    }
}

ArchiveInput::ArchiveInput(QIODevice& file, bool gzip, UnpackCeiling ceiling) : file_(file), ceiling_(ceiling) {
    if (gzip) {
        zlib_ = std::make_unique<z_stream>();
        if (inflateInit2(zlib_.get(), kGzipWindow) != Z_OK) {
            throw ArchiveError("Cannot start decompressing");
        }
    }
}

ArchiveInput::~ArchiveInput() {
    if (zlib_) {
        inflateEnd(zlib_.get());
    }
}

QByteArray ArchiveInput::Read(qsizetype count) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CopyTo(&buffer, count);
    return buffer.data();
}

std::optional<qint32> ArchiveInput::ReadLength() {
    const QByteArray bytes = ReadUpTo(sizeof(qint32));
    // One to three stray bytes at the end count as no length, just like none at all.
    return bytes.size() == sizeof(qint32) ? std::optional(qFromLittleEndian<qint32>(bytes.constData())) : std::nullopt;
}

std::optional<QString> ArchiveInput::ReadPath() {
    const auto length = ReadLength();
    if (!length) {
        return std::nullopt;
    }
    // Checked before any memory is taken for a length that comes from the archive.
    if (*length < 0 || *length > kLongestPath) {
        throw ArchiveError("A path has an impossible length");
    }
    const QByteArray units = Read(qsizetype{*length} * 2);
    QString path(*length, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(units.constData(), *length, path.data());
    // Archives may hold paths with either separator; from here on there is one.
    return path.replace(u'\\', u'/');
}

void ArchiveInput::Extract(const QString& folder, const QString& path) {
    const auto size = ReadLength();
    if (!size || *size < 0) {
        throw ArchiveError("The size of " + path + " is missing or negative");
    }
    // Counted before the path is judged, so that dropped records use up the ceiling as well.
    Count(path, *size);
    const auto target = JoinInside(folder, path);
    if (!target || !IsInside(folder, *target)) {
        // The content must still be read through, or the next `ReadPath` would start in the middle
        // of it.
        CopyTo(nullptr, *size);
        return;
    }
    // Into a working folder, whose taker makes it durable before it uses it: so without the wait for the disk that a
    // file replaced in place needs. A file cut short is dropped, and an earlier one of the same path stays.
    errno = 0;
    if (!QDir().mkpath(QFileInfo(*target).absolutePath())) {
        throw ArchiveError("Cannot make the folder of " + *target, FaultOf(errno));
    }
    // Beside its target, so that the rename stays within one file system. Until the end of this
    // method, any throw lets `QTemporaryFile` delete the unfinished file.
    QTemporaryFile file(*target + ".XXXXXX");
    errno = 0;
    if (!file.open()) {
        throw ArchiveError("Cannot write " + *target + ": " + file.errorString(), FaultOf(errno));
    }
    // What a package or a backup holds is the user's alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (qint64 left = *size; left > 0;) {
        const qint64 piece = std::min(left, kRoomCheckEvery);
        // Asks for room for all that is left, not just the next piece. A file of 10 MiB is checked
        // for 10, then 6, then 2 MiB.
        RequireRoom(folder, left);
        CopyTo(&file, piece);
        left -= piece;
    }
    errno = 0;
    // Brings out buffered bytes now, so that a full disk is noticed before the file takes the
    // target's name.
    if (!file.flush()) {
        throw ArchiveError("Cannot write " + *target + ": " + file.errorString(), FaultOf(errno));
    }
    file.close();
    std::error_code error;
    // Replaces a file already at the target, which `QFile::rename` would refuse to do.
    std::filesystem::rename(file.fileName().toStdString(), target->toStdString(), error);
    if (error) {
        throw ArchiveError("Cannot move " + *target + " into its place: " + QString::fromStdString(error.message()),
                           FaultOf(error.value()));
    }
    file.setAutoRemove(false);
}

void ArchiveInput::Count(const QString& path, qint64 size) {
    // Written as a subtraction because `unpacked_ + size` could overflow. With `most` at 100 and
    // 70 already counted, 30 more pass and 31 throw.
    if (size > ceiling_.most - unpacked_) {
        throw ArchiveError(QString("The archive unpacks to more than %1 bytes, at %2").arg(ceiling_.most).arg(path),
                           FileFault::TooLarge);
    }
    unpacked_ += size;
}

void ArchiveInput::RequireRoom(const QString& folder, qint64 size) const {
    // Zero, the default, turns the check off.
    if (ceiling_.keepFree <= 0) {
        return;
    }
    std::error_code error;
    const auto space = std::filesystem::space(folder.toStdString(), error);
    // A disk that cannot say is left to fail the write itself.
    if (!error &&
        size > static_cast<qint64>(std::min<std::uintmax_t>(space.available, std::numeric_limits<qint64>::max())) -
                   ceiling_.keepFree) {
        throw ArchiveError(
            QString("Unpacking into %1 would leave less than %2 bytes free").arg(folder).arg(ceiling_.keepFree),
            FileFault::NoRoom);
    }
}

QByteArray ArchiveInput::ReadUpTo(qsizetype count) {
    if (!zlib_) {
        return file_.read(count);
    }
    QByteArray bytes(count, Qt::Uninitialized);
    PointOutput(*zlib_, bytes);
    while (zlib_->avail_out > 0 && !ended_) {
        if (zlib_->avail_in == 0) {
            // Kept in a member because zlib may use only part of it now and read the rest in a
            // later call.
            compressed_ = file_.read(kChunk);
            Point(*zlib_, compressed_);
        }
        const int status = inflate(zlib_.get(), Z_NO_FLUSH);
        ended_ = status == Z_STREAM_END;
        // At the end of the file the read above gives nothing, `inflate` can make no progress, and
        // its status leads here. A stream cut short therefore throws and does not pass for a
        // normal end.
        if (status != Z_OK && !ended_) {
            throw ArchiveError(zlib_->msg ? zlib_->msg : "The compressed data ends too early");
        }
    }
    return bytes.chopped(zlib_->avail_out);
}

// Delivers exactly `count` bytes or throws. A null target reads them and lets them go.
void ArchiveInput::CopyTo(QIODevice* target, qsizetype count) {
    while (count > 0) {
        const QByteArray chunk = ReadUpTo(std::min(count, kChunk));
        if (chunk.isEmpty()) {
            throw ArchiveError("The archive ends too early");
        }
        errno = 0;
        if (target && target->write(chunk) != chunk.size()) {
            throw ArchiveError(target->errorString(), FaultOf(errno));
        }
        count -= chunk.size();
    }
}

}  // namespace ovra
