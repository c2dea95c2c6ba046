#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ovra {

class ImageLayer;

/// A layer's row in the composer's list: its picture and the buttons that reorder, choose and delete it.
class ImageLayerListElement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the composer")
    Q_PROPERTY(ovra::ImageLayer* layer READ Layer CONSTANT)
    Q_MOC_INCLUDE("imaging/composer/ImageLayer.h")

public:
    explicit ImageLayerListElement(ImageLayer* layer);

    [[nodiscard]] ImageLayer* Layer() const;

    Q_INVOKABLE void UpAction();
    Q_INVOKABLE void DownAction();
    Q_INVOKABLE void Delete();
    /// Makes it the layer that the buttons work on.
    Q_INVOKABLE void Choose();
};

}  // namespace ovra
