#pragma once

#include <QQuickItemGrabResult>

#include "framework/scene/Callbacks.h"
#include "ui/controls/Selectable.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// How big a rendered picture is, and what lies behind its content.
struct RenderTarget {
    /// Neither side of a picture that follows its content's proportions is longer.
    static constexpr int kLongestSide = 2048;

    /// The picture's size for content of that size.
    [[nodiscard]] QSize SizeFor(QSizeF content) const;

    /// With both sides given the content is fitted inside. A side left at 0 follows from the content's proportions.
    int width = 0;
    int height = 0;
    QColor background = Qt::white;
};

/// Turns a piece of the interface into a picture. The callback runs exactly once, never inside the call, and after
/// every symbol's picture has arrived; it gets a null image when nothing could be drawn. A render dies with its owner.
class RenderCanvas : public QObject {
    Q_OBJECT

public:
    /// Makes an item that the user never sees from a QML file, and draws it at the size that it gives itself.
    /// `prepare` may fill it from C++ first.
    static void Render(QObject* owner, const QString& qml, const QVariantMap& properties, const RenderTarget& target,
                       Texture2DMethod callback, const std::function<void(QQuickItem&)>& prepare = {});
    /// Draws an item that is on show, without its descendants whose `objectName` is in `leftOut`.
    static void Render(QObject* owner, QQuickItem& subtree, const QStringList& leftOut, const RenderTarget& target,
                       Texture2DMethod callback);

    ~RenderCanvas() override;

private:
    RenderCanvas(QObject* owner, const RenderTarget& target, Texture2DMethod callback);

    void AwaitPictures(QQuickItem* subject);
    [[nodiscard]] bool HasItsPictures() const;
    void Draw();
    void DrawOffScreen(QSize size);
    void GrabFromScreen(QSize size);
    void LeaveOut();
    void PutBack();
    void Finish(const QImage& content);

    RenderTarget target_;
    Texture2DMethod callback_;
    /// Never shown.
    QQuickWindow window_;
    StageItem made_;
    QPointer<QQuickItem> subject_;
    QStringList leftOut_;
    QList<std::pair<QPointer<QQuickItem>, qreal>> formerOpacities_;
    QList<QPointer<Selectable>> resting_;
    QSize size_;
    QSharedPointer<QQuickItemGrabResult> grab_;
};

}  // namespace ovra
