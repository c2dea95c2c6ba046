#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "imaging/sheet/LayerSteps.h"

namespace ovra {

class ImageLayerListElement;

/// One picture laid over the composer's base picture, until it is merged into it. Its place is in the base
/// picture's pixels: its centre, its size before scaling, its scale and its clockwise turn in degrees.
class ImageLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the composer")
    Q_PROPERTY(QImage texture READ Texture CONSTANT)
    Q_PROPERTY(QPointF centre READ Centre NOTIFY placeChanged)
    Q_PROPERTY(QSizeF size READ Size NOTIFY placeChanged)
    Q_PROPERTY(double layerScale READ Scale NOTIFY placeChanged)
    Q_PROPERTY(double rotation READ Rotation NOTIFY placeChanged)
    /// The layer that the buttons and the gesture work on.
    Q_PROPERTY(bool highlighted READ IsHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(ovra::ImageLayerListElement* row READ Row CONSTANT)
    Q_MOC_INCLUDE("imaging/composer/ImageLayerListElement.h")

public:
    static constexpr double kMinScale = LayerSteps::kMinScale;
    static constexpr double kMaxScale = LayerSteps::kMaxScale;

    /// Made with its row. A new layer lies in the middle of the picture, fitted into `share` of it.
    ImageLayer(QImage texture, QSize base, QObject* parent);
    ~ImageLayer() override;

    [[nodiscard]] const QImage& Texture() const { return texture_; }
    [[nodiscard]] QPointF Centre() const { return centre_; }
    [[nodiscard]] QSizeF Size() const { return size_; }
    [[nodiscard]] double Scale() const { return scale_; }
    [[nodiscard]] double Rotation() const { return rotation_; }
    [[nodiscard]] bool IsHighlighted() const { return highlighted_; }
    [[nodiscard]] ImageLayerListElement* Row() const { return row_; }

    void MoveBy(QPointF pixels);
    /// Within the smallest and the largest scale.
    void SetScale(double scale);
    void SetRotation(double degrees);
    void SetHighlighted(bool highlighted);
    /// The base picture was scaled by `factor`; the layer keeps its place on it.
    void Rescale(double factor);

signals:
    void placeChanged();
    void highlightedChanged();

private:
    QImage texture_;
    QPointF centre_;
    QSizeF size_;
    double scale_ = 1;
    double rotation_ = 0;
    bool highlighted_ = false;
    ImageLayerListElement* row_;
};

}  // namespace ovra
