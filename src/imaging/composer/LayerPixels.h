#pragma once

#include <optional>
#include <span>

#include <QImage>

// The composer's work on whole pictures. None of it needs a window.
namespace ovra {

class ImageLayer;

/// A quarter turn as the user sees it.
[[nodiscard]] QImage RotateQuarter(const QImage& picture, bool clockwise);
[[nodiscard]] QImage Flip(const QImage& picture, bool horizontally);

/// The size that a base picture of size `base` is enlarged to before layers of these sizes are merged into it, so
/// that none of them loses its own resolution; none when it can stay. Never beyond `topLevel`.
[[nodiscard]] std::optional<QSize> MergeSize(QSize base, std::span<const QSize> layers, int topLevel);

/// The layers as they lie on the base picture, in their order, on a transparent picture of the base's size.
[[nodiscard]] QImage RenderLayers(QSize base, std::span<ImageLayer* const> layers);

}  // namespace ovra
