/*
 * Turns the bytes of a PNG or JPEG into a picture, and a picture into a white silhouette on black
 * with its dark parts drawn in. Reading from a path ends in the same decoder as bytes in memory. A
 * file that cannot be read or decoded shows as a null picture, which the recolouring passes on.
 */
#include "data/images/Pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "framework/files/IO.h"

namespace ovra {
namespace {

/// As a share of the picture's longer side.
constexpr double kRimWidth = 0.02;
constexpr int kRimDirections = 12;
/// The range of lightness above the threshold over which black fades out, which keeps edges smooth.
constexpr float kFade = 0.15F;

// SourceIn keeps the alpha that is there and replaces the colour, so soft edges stay soft.
QImage WhiteShape(QImage picture) {
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), Qt::white);
    painter.end();
    return picture;
}

// Ink is full up to the threshold and gone at `kFade` above it: with a threshold of 0.5, lightness
// 0.575 gets half ink and 0.65 none.
QImage DarkParts(QImage picture, float threshold) {
    // Not premultiplied, or a half transparent pixel would read darker than its colour is.
    picture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const float lightness = static_cast<float>(qGray(line[x])) / 255;
            const float ink = std::clamp(1 - (lightness - threshold) / kFade, 0.0F, 1.0F);
            line[x] = qRgba(0, 0, 0, qRound(ink * static_cast<float>(qAlpha(line[x]))));
        }
    }
    return picture;
}

}  // namespace

QImage DecodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    // The format is named, so that a file from someone else never reaches any other decoder.
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

QImage ReadPicture(const QString& path) {
    const auto bytes = path.isEmpty() ? std::nullopt : IO::BytesFromFile(path);
    return bytes ? DecodePicture(*bytes) : QImage();
}

QImage ToBlackAndWhite(const QImage& picture, float threshold) {
    if (picture.isNull()) {
        return {};
    }
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(Qt::black);

    const QImage shape = WhiteShape(picture);
    // 20 pixels for a longer side of 1000, and never below 1. The canvas does not grow, so a rim
    // that passes its edge is cut off.
    const double rim = std::max(1.0, kRimWidth * std::max(picture.width(), picture.height()));
    QPainter painter(&result);
    painter.drawImage(0, 0, shape);
    for (int i = 0; i < kRimDirections; ++i) {
        const double angle = 2 * std::numbers::pi * i / kRimDirections;
        painter.drawImage(qRound(rim * std::cos(angle)), qRound(rim * std::sin(angle)), shape);
    }
    // Last, since the stamped copies of the shape would cover the black.
    painter.drawImage(0, 0, DarkParts(picture, threshold));
    painter.end();
    return result;
}

}  // namespace ovra
