#include "framework/pictures/Raster.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/Log.h"

namespace ovra {

bool IsDrawingFormat(QByteArrayView format) {
    return format == "svg" || format == "svgz" || format == "pdf";
}

QImage ReadRaster(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The format of the reader that would read it, as its content says.
    if (IsDrawingFormat(reader.format())) {
        Log::Info("A drawing was turned down as a picture: " + QString::fromLatin1(reader.format()));
        return {};
    }
    return reader.read();
}

QImage ReadPngOrJpeg(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    // Otherwise a reader that fails would hand the bytes to whichever other one claims them.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace ovra
