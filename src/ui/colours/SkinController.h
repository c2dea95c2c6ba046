#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "platform/Published.h"

namespace ovra {

/// Pictures that wear one skin colour, which can be changed for all of them at once.
class SkinController : public QObject, public Published<SkinController> {
    Q_OBJECT

public:
    /// A warm, light tone that dark outlines stand out on.
    static constexpr QColor kSkinColor{0xF1, 0xC2, 0x9B};

    explicit SkinController(QColor skinColor = kSkinColor, bool turnOnOutline = true)
        : skinColor_(skinColor), turnOnOutline_(turnOnOutline) {}

    /// The picture takes the skin colour, and its outline, when it has one, follows `turnOnOutline`. It is kept
    /// for `ChangeColor` for as long as it lives.
    static void AddToList(QQuickItem* picture);
    /// Every kept picture takes `color`.
    static void ChangeColor(const QColor& color);

    [[nodiscard]] QColor SkinColor() const { return skinColor_; }
    [[nodiscard]] bool TurnOnOutline() const { return turnOnOutline_; }

private:
    QColor skinColor_;
    bool turnOnOutline_;
    // The run's, not the scene's; pictures that are gone drop out of it.
    static inline QList<QPointer<QQuickItem>> pictures_;
};

}  // namespace ovra
