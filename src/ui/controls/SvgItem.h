#pragma once

#include <QQuickPaintedItem>

namespace ovra {

/// Fills itself with a built-in drawing. QML's `Image` would do, but under the software renderer it leaks its texture.
class SvgItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString file MEMBER file_ REQUIRED)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    void paint(QPainter* painter) override;

private:
    QString file_;
};

}  // namespace ovra
