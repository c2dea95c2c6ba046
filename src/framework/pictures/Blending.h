#pragma once

#include <QColor>
#include <QImage>

// Laying one picture over another.
namespace ovra {

/// `top` over `base`, pixel by pixel in row order; the base keeps its alpha. Different sizes only log a warning.
[[nodiscard]] QImage Merge(QImage base, const QImage& top);
/// The picture on a solid ground, fully opaque. Each channel is blended in single precision and truncated.
[[nodiscard]] QImage AlphaToColor(QImage picture, const QColor& ground);

}  // namespace ovra
