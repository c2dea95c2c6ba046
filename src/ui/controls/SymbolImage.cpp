/*
 * Turns a symbol id into a picture on the scene graph. A change of id, level or data leads to a
 * request, whose answer arrives in `SetPicture`; that marks the texture stale and asks for a
 * repaint. `updatePaintNode` then builds a node or reuses the old one.
 */
#include "ui/controls/SymbolImage.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "data/Data.h"
#include "data/images/ImageUtility.h"

namespace ovra {
namespace {

ImageSize LevelFor(int pixels) {
    const auto found = std::ranges::find_if(kImageSizes, [&](ImageSize size) { return PixelsOf(size) >= pixels; });
    return found == kImageSizes.end() ? kImageSizes.back() : *found;
}

}  // namespace

SymbolImage::SymbolImage(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

// Connecting only now lets QML set the initial id and level without a request for each; the one at
// the end serves both.
void SymbolImage::componentComplete() {
    QQuickItem::componentComplete();
    connect(this, &SymbolImage::symbolIdChanged, this, [this] {
        // A recycled cell must never show the word it had before.
        SetPicture({}, false);
        Request();
    });
    connect(this, &SymbolImage::levelChanged, this, &SymbolImage::Request);
    if (const Data* data = Data::Instance()) {
        connect(data, &Data::loaded, this, &SymbolImage::Request);
        connect(data, &Data::picturesChanged, this, &SymbolImage::Request);
    }
    Request();
}

void SymbolImage::Request() {
    // Items are deleted a moment after their scene.
    const PictogramPtr symbol = Data::Instance() ? Data::GetPictogram(symbolId_) : nullptr;
    if (!symbol) {
        handle_.Release();
        // Ready with a null picture is what `IsMissing` reports, unless the id is `kNoSymbol`.
        SetPicture({}, true);
        return;
    }
    handle_ = ImageUtility::AddImage(
        *symbol, [this](const QImage& picture) { SetPicture(picture, true); }, {}, LevelFor(level_));
}

void SymbolImage::SetPicture(const QImage& picture, bool ready) {
    // Null images share one cache key, so clearing an already empty item emits nothing.
    if (ready == ready_ && picture.cacheKey() == picture_.cacheKey()) {
        return;
    }
    picture_ = picture;
    ready_ = ready;
    textureStale_ = true;
    update();
    emit pictureChanged();
}

void SymbolImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode* SymbolImage::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    // The node owns its texture, so deleting it frees both. A mere change of size keeps them and
    // only moves the rectangle.
    if (std::exchange(textureStale_, false) || size().isEmpty()) {
        delete std::exchange(node, nullptr);
    }
    if (picture_.isNull() || size().isEmpty()) {
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(picture_));
        node->setOwnsTexture(true);
        node->setSourceRect(picture_.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    // A picture of 200 by 100 in an item of 100 by 100 becomes 100 by 50, with its top at 25.
    QRectF place({}, QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    node->setRect(place);
    return node;
}

}  // namespace ovra
