#include "framework/pictures/Blending.h"

#include <span>

#include "platform/Log.h"

namespace ovra {
namespace {

QRgb Over(QRgb top, QRgb base) {
    const int alpha = qAlpha(top);
    const auto mix = [&](int (*channel)(QRgb)) { return (alpha * channel(top) + (255 - alpha) * channel(base)) / 255; };
    return qRgba(mix(qRed), mix(qGreen), mix(qBlue), qAlpha(base));
}

std::span<QRgb> Pixels(QImage& image) {
    image.convertTo(QImage::Format_ARGB32);
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

}  // namespace

QImage Merge(QImage base, const QImage& top) {
    if (base.width() != top.width()) {
        Log::Warning("Textures widths are different!");
    }
    if (base.height() != top.height()) {
        Log::Warning("Textures heights are different!");
    }
    QImage upper = top;
    const std::span<QRgb> above = Pixels(upper);
    const std::span<QRgb> below = Pixels(base);
    for (std::size_t i = 0; i < std::min(above.size(), below.size()); ++i) {
        below[i] = Over(above[i], below[i]);
    }
    return base;
}

QImage AlphaToColor(QImage picture, const QColor& ground) {
    const QRgb solid = ground.rgb();
    for (QRgb& pixel : Pixels(picture)) {
        pixel = Over(pixel, solid);
    }
    return picture;
}

}  // namespace ovra
