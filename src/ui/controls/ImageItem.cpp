/*
 * Keeps an image and an optional part of it, and draws them through a scene graph image node.
 * Setters only record changes and ask for an update; updatePaintNode then reuses, rebuilds or
 * drops the node.
 */
#include "ui/controls/ImageItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace ovra {

ImageItem::ImageItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ImageItem::SetImage(const QImage& image) {
    // The same picture again, as a binding that is evaluated anew hands it, needs no new texture.
    const bool same = image.cacheKey() == image_.cacheKey();
    image_ = image;
    // The flag stays set until the next paint, so setting the same picture twice before then does
    // not lose the change.
    textureStale_ = textureStale_ || !same;
    update();
    emit imageChanged();
}

void ImageItem::SetPart(const QRect& part) {
    if (part != part_) {
        part_ = part;
        update();
        emit partChanged();
    }
}

QRect ImageItem::Shown() const {
    // In a 100 by 50 image, a part at 80, 40 of size 40 by 40 shrinks to 20 by 10. One wholly
    // outside gives an empty rectangle, and nothing is drawn.
    return part_.isEmpty() ? image_.rect() : part_.intersected(image_.rect());
}

void ImageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode* ImageItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (std::exchange(textureStale_, false)) {
        // The node owns its texture, so deleting it frees both.
        delete std::exchange(node, nullptr);
    }
    const QRect shown = Shown();
    if (shown.isEmpty() || size().isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image_));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setSourceRect(shown);
    // A 200 by 100 part in a 100 by 100 item becomes 100 by 50, with 25 free above and below.
    QRectF place({}, QSizeF(shown.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    node->setRect(place);
    return node;
}

}  // namespace ovra
