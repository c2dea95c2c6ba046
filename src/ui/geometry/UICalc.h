#pragma once

#include <QRectF>

// Where a picture lies within the item that shows it.
namespace ovra::UICalc {

/// The largest rectangle of the picture's proportions, centred in `area`.
[[nodiscard]] QRectF ImagePositionOnScreen(const QRectF& area, QSize picture);

/// The picture's pixel under a point, or the nearest one. Neither the picture nor `drawn` may be empty.
[[nodiscard]] QPoint ImagePixel(QPointF position, QSize picture, const QRectF& drawn);

}  // namespace ovra::UICalc
