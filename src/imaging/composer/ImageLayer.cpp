#include "imaging/composer/ImageLayer.h"

#include <cmath>

#include "imaging/composer/ImageLayerListElement.h"

namespace ovra {
namespace {

/// A new layer takes up this much of the base picture, so that it can be seen whole and moved.
constexpr double kNewLayerShare = 0.6;

}  // namespace

ImageLayer::ImageLayer(QImage texture, QSize base, QObject* parent)
    : QObject(parent),
      texture_(std::move(texture)),
      centre_(base.width() / 2.0, base.height() / 2.0),
      size_(QSizeF(texture_.size()).scaled(QSizeF(base) * kNewLayerShare, Qt::KeepAspectRatio)),
      row_(new ImageLayerListElement(this)) {}

ImageLayer::~ImageLayer() = default;

void ImageLayer::MoveBy(QPointF pixels) {
    centre_ += pixels;
    emit placeChanged();
}

void ImageLayer::SetScale(double scale) {
    scale_ = std::clamp(scale, kMinScale, kMaxScale);
    emit placeChanged();
}

void ImageLayer::SetRotation(double degrees) {
    rotation_ = std::remainder(degrees, 360.0);
    emit placeChanged();
}

void ImageLayer::SetHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) {
        emit highlightedChanged();
    }
}

void ImageLayer::Rescale(double factor) {
    centre_ *= factor;
    size_ *= factor;
    emit placeChanged();
}

}  // namespace ovra
