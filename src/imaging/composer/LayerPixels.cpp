/*
 * Turns, mirrors, measures and draws whole pictures for the composer. MergeSize comes before
 * RenderLayers, as the layers are drawn at the base's resolution.
 */
#include "imaging/composer/LayerPixels.h"

#include <QPainter>

#include "imaging/composer/ImageLayer.h"

namespace ovra {

QImage RotateQuarter(const QImage& picture, bool clockwise) {
    // Qt turns a picture by a right angle exactly, pixel for pixel.
    return picture.transformed(QTransform().rotate(clockwise ? 90 : -90));
}

QImage Flip(const QImage& picture, bool horizontally) {
    return picture.mirrored(horizontally, !horizontally);
}

std::optional<QSize> MergeSize(QSize base, std::span<const QSize> layers, int topLevel) {
    const int a = std::max(base.width(), base.height());
    int b = a;
    for (const QSize layer : layers) {
        b = std::max({b, layer.width(), layer.height()});
    }
    const int wMax = std::min(b, topLevel);
    // A base already at or above topLevel stays as it is and is never shrunk; an empty one leaves
    // before the divisions.
    if (wMax <= a || base.isEmpty()) {
        return std::nullopt;
    }
    // The sides are truncated, and the longer one is exactly the new size.
    if (base.width() > base.height()) {
        // A base of 800 x 600 with a layer 1600 wide and a topLevel of 1000 becomes 1000 x 750.
        // The product is 64 bits wide so that it can't overflow, and a very thin picture keeps at
        // least one pixel.
        return QSize(wMax, std::max(1, static_cast<int>(static_cast<qint64>(base.height()) * wMax / base.width())));
    }
    return QSize(std::max(1, static_cast<int>(static_cast<qint64>(base.width()) * wMax / base.height())), wMax);
}

QImage RenderLayers(QSize base, std::span<ImageLayer* const> layers) {
    QImage rendered(base, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    for (const ImageLayer* layer : layers) {
        if (layer->Texture().isNull()) {
            continue;
        }
        painter.save();
        // The picture is drawn around the origin, then scaled, turned and moved, so it turns about
        // its own centre.
        painter.translate(layer->Centre());
        painter.rotate(layer->Rotation());
        painter.scale(layer->Scale(), layer->Scale());
        const QSizeF size = layer->Size();
        painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), layer->Texture());
        painter.restore();
    }
    return rendered;
}

}  // namespace ovra
