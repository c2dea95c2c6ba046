#pragma once

#include <QImage>
#include <QQuickItem>

#include "data/images/ImageHandle.h"
#include "data/symbols/SymbolIds.h"

namespace ovra {

/// Draws a symbol's picture from the image store, centred and as large as fits. QML uses it through SymbolImage.qml,
/// which adds the sign for a missing picture.
class SymbolImage : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SymbolImageItem)
    Q_PROPERTY(int symbolId MEMBER symbolId_ NOTIFY symbolIdChanged)
    /// In pixels; the smallest level that has as many is asked for.
    Q_PROPERTY(int level MEMBER level_ NOTIFY levelChanged)
    /// Whether nothing more is awaited: the picture is there, or there is none.
    Q_PROPERTY(bool ready READ IsReady NOTIFY pictureChanged)
    Q_PROPERTY(bool missing READ IsMissing NOTIFY pictureChanged)

public:
    explicit SymbolImage(QQuickItem* parent = nullptr);

    [[nodiscard]] bool IsReady() const { return ready_; }
    [[nodiscard]] bool IsMissing() const { return ready_ && picture_.isNull() && symbolId_ != kNoSymbol; }

signals:
    void symbolIdChanged();
    void levelChanged();
    void pictureChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void Request();
    void SetPicture(const QImage& picture, bool ready);

    int symbolId_ = kNoSymbol;
    int level_ = 150;
    QImage picture_;
    bool ready_ = false;
    bool textureStale_ = false;
    ImageHandle handle_;
};

}  // namespace ovra
