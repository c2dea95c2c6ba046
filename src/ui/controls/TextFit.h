#pragma once

#include <QObject>
#include <QQmlEngine>

namespace ovra {

/// The pixel size at which a name fills its room, wrapped at words: the size that a `Text` with `Text.Fit` and
/// `Text.WordWrap` chooses, found without laying the text out again on every refresh. A grid has dozens of names, and
/// each refresh of a cell would otherwise try several sizes for it.
class TextFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The largest size from `maximum` down to `minimum` at which `text` in the font of `family`, bold or not, wrapped
    /// at words, is no wider than `width` and no taller than `height`, its lines `lineHeight` times their own height
    /// apart. `minimum` when none fits. Sizes are searched in the same steps as `Text` takes them, so that the two
    /// agree also where a smaller size would not fit better.
    Q_INVOKABLE static int PixelSize(const QString& text, const QString& family, bool bold, qreal width, qreal height,
                                     int maximum, int minimum, qreal lineHeight);

    /// The padding under a vertically centred text in the fitted size that sets it where `Text.Fit` sets it: the
    /// latter counts the overlap of lines closer than their height at the largest size.
    Q_INVOKABLE static qreal BottomPadding(const QString& text, const QString& family, bool bold, qreal width,
                                           qreal height, int maximum, int minimum, qreal lineHeight);

    /// The first of `sizes`, which go from the largest down, at which `text` fits its room: wrapped at words when
    /// `wrap` is set, else on one line. The last when none fits, and the first while the room is not known yet. Each
    /// size of a font is a font engine of its own, made and shaped for anew, so a few sizes of the theme serve all.
    Q_INVOKABLE static int LargestThatFits(const QString& text, const QString& family, bool bold, qreal width,
                                           qreal height, const QList<int>& sizes, qreal lineHeight, bool wrap);

    /// The number of answers kept, for tests.
    static qsizetype Kept();
};

}  // namespace ovra
