#pragma once

#include <QImage>

namespace ovra::test {

/// An opaque white picture, as the painter's tools start from.
[[nodiscard]] inline QImage White(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    return picture;
}

}  // namespace ovra::test
