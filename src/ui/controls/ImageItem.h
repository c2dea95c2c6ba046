#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace ovra {

/// Shows an image that C++ holds, whole and centred.
class ImageItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY imageChanged)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    [[nodiscard]] const QImage& Image() const { return image_; }
    [[nodiscard]] bool IsEmpty() const { return image_.isNull(); }
    void SetImage(const QImage& image);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage image_;
};

}  // namespace ovra
