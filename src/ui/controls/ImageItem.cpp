#include "ui/controls/ImageItem.h"

#include <QPainter>

namespace ovra {

void ImageItem::SetImage(const QImage& image) {
    image_ = image;
    update();
    emit imageChanged();
}

void ImageItem::paint(QPainter* painter) {
    if (image_.isNull()) {
        return;
    }
    QRectF place({}, QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(place, image_);
}

}  // namespace ovra
