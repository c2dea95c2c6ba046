/*
 * Fits a picture into an area, and maps a point on the fitted rectangle back to a pixel.
 */
#include "ui/geometry/UICalc.h"

#include <algorithm>

namespace ovra::UICalc {

QRectF ImagePositionOnScreen(const QRectF& area, QSize picture) {
    QRectF drawn({}, QSizeF(picture).scaled(area.size(), Qt::KeepAspectRatio));
    drawn.moveCenter(area.center());
    return drawn;
}

QPoint ImagePixel(QPointF position, QSize picture, const QRectF& drawn) {
    const auto pixel = [](double offset, double length, int pixels) {
        // With 100 pixels drawn 200 long, offset 50 gives pixel 25, and offset 200 gives 100,
        // which is clamped to 99.
        return static_cast<int>(std::clamp(offset * pixels / length, 0.0, pixels - 1.0));
    };
    const QPointF offset = position - drawn.topLeft();
    return {pixel(offset.x(), drawn.width(), picture.width()), pixel(offset.y(), drawn.height(), picture.height())};
}

}  // namespace ovra::UICalc
