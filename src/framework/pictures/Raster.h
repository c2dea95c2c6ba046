#pragma once

#include <QImage>

// Reading pictures that come from outside the app: a file the user picked, or one that somebody sent.
namespace ovra {

/// Formats that describe a drawing instead of holding its pixels. Their readers follow what the file names, other
/// files of this disk among them, so a picture made from one could carry those files away.
[[nodiscard]] bool IsDrawingFormat(QByteArrayView format);
/// The picture in the bytes, by their content whatever the file is called, turned upright as a camera noted. Null for
/// a drawing, as for anything else that is no picture.
[[nodiscard]] QImage ReadRaster(const QByteArray& bytes);
/// A PNG, or else a JPEG, and nothing else whatever its content: the pictures that the web service hands out.
[[nodiscard]] QImage ReadPngOrJpeg(const QByteArray& bytes);

}  // namespace ovra
