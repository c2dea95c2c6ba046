#pragma once

#include <QImage>
#include <QQuickItem>

namespace ovra {

/// Shows an image that C++ holds, or a part of it, whole and centred. The scene graph draws the image itself, so that
/// an item costs no buffer of its own size: a picture in a format that the renderer takes as it is, as opaque RGB32 or
/// premultiplied ARGB32 are, is shared with it rather than copied, and items that show parts of one picture share it.
class ImageItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY imageChanged)
    /// The part of the image to show, in its pixels; an empty rectangle shows the whole.
    Q_PROPERTY(QRect part MEMBER part_ WRITE SetPart NOTIFY partChanged)

public:
    explicit ImageItem(QQuickItem* parent = nullptr);

    [[nodiscard]] const QImage& Image() const { return image_; }
    [[nodiscard]] bool IsEmpty() const { return image_.isNull(); }
    void SetImage(const QImage& image);
    void SetPart(const QRect& part);

signals:
    void imageChanged();
    void partChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    /// What is drawn of the image.
    [[nodiscard]] QRect Shown() const;

    QImage image_;
    QRect part_;
    /// The node's texture was made from an image that is no longer the one shown.
    bool textureStale_ = false;
};

}  // namespace ovra
