#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVector3D>

namespace ovra {

/// One chapter of a screen's help, perhaps with chapters of its own. A screen carries its own; the context help
/// shows them.
struct TutorialStep {
    enum class LayoutType { NORMAL, LEFT };

    /// Polish sources, translated when they are shown.
    QString title;
    QString text;
    /// `LEFT` puts the picture beside the text, `NORMAL` above it.
    LayoutType layout = LayoutType::NORMAL;
    /// An element of the screen that the chapter is about, drawn as its picture.
    QPointer<QQuickItem> toHighlight;
    /// Or the `objectName` of that element within the screen's QML, which is made only when the screen is first shown:
    /// the help looks it up as it opens, and draws nothing when it is not on show.
    QString highlightName;
    QVector3D imageScale{1, 1, 1};
    QList<TutorialStep> subMenu;
    /// A fixed picture, for a chapter without an element to draw.
    QImage additionallSprite;
};

}  // namespace ovra
