#include "framework/pictures/Blending.h"

#include <span>

#include "platform/Log.h"

namespace ovra {
namespace {

// In single precision and truncated, as the ground is flattened: half-transparent red over white is (255, 126, 126).
QRgb Over(QRgb top, QRgb base) {
    if (qAlpha(top) == 0) {
        return base;
    }
    const float d = static_cast<float>(qAlpha(top)) / 255.0F;
    const auto mix = [&](int (*channel)(QRgb)) {
        return static_cast<int>(d * static_cast<float>(channel(top)) + (1.0F - d) * static_cast<float>(channel(base)));
    };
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
        // In single precision and truncated, as the pictures stored so far were made: half-transparent red on white
        // is (255, 126, 126), where rounding would give 127.
        const float alpha = static_cast<float>(qAlpha(pixel)) / 255.0F;
        const auto mix = [&](int (*channel)(QRgb)) {
            const float under = (1.0F - alpha) * static_cast<float>(channel(solid));
            return static_cast<int>(alpha * static_cast<float>(channel(pixel)) + under);
        };
        pixel = qRgba(mix(qRed), mix(qGreen), mix(qBlue), 255);
    }
    return picture;
}

}  // namespace ovra
