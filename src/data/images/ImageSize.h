#pragma once

#include <array>

#include <QString>

// The five sizes at which every picture is kept.
namespace ovra {

enum class ImageSize { _50, _150, _400, _700, _1000 };

/// Smallest first.
inline constexpr std::array kImageSizes{ImageSize::_50, ImageSize::_150, ImageSize::_400, ImageSize::_700,
                                        ImageSize::_1000};

/// The longest side of a picture at that level.
[[nodiscard]] constexpr int PixelsOf(ImageSize size) {
    constexpr std::array kPixels{50, 150, 400, 700, 1000};
    return kPixels.at(static_cast<std::size_t>(size));
}

[[nodiscard]] inline QString FolderOf(ImageSize size) {
    return QString::number(PixelsOf(size));
}

}  // namespace ovra
