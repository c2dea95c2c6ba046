#pragma once

#include <QImage>

// Decoding and recolouring pictures. Safe on any thread.
namespace ovra {

/// A PNG or a JPEG, told by its content, in a format that is quick to draw. Null for anything else.
[[nodiscard]] QImage DecodePicture(const QByteArray& bytes);
[[nodiscard]] QImage ReadPicture(const QString& path);

/// The picture as a white shape with a white rim on black. What is darker than `threshold` (0 to 1) is drawn in black.
[[nodiscard]] QImage ToBlackAndWhite(const QImage& picture, float threshold);

}  // namespace ovra
