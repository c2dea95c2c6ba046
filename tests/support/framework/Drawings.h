#pragma once

#include <QByteArray>
#include <QString>

#include <zlib.h>

namespace ovra::test {

/// A drawing that shows another file of this disk, named by its absolute path: what a crafted picture in a gallery, or
/// one sent by a friend, can be.
inline QByteArray DrawingOf(const QString& picture) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="64" height="64">)"
           R"(<image x="0" y="0" width="64" height="64" xlink:href=")" +
           picture.toUtf8() + R"("/></svg>)";
}

/// The same drawing, gzip-compressed as its compressed form is.
inline QByteArray CompressedDrawingOf(const QString& picture) {
    QByteArray drawing = DrawingOf(picture);
    z_stream stream{};
    constexpr int kGzipWindow = 15 + 16;
    constexpr int kMemoryLevel = 8;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    QByteArray compressed(static_cast<qsizetype>(deflateBound(&stream, drawing.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(drawing.data());
    stream.avail_in = static_cast<uInt>(drawing.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);
    compressed.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return compressed;
}

}  // namespace ovra::test
