#pragma once

#include <QColor>
#include <QStringList>

#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"

namespace ovra {

/// The colours that carry meaning: the key of word types in the set that "colorCode" chooses, and the palette that
/// board elements take their text and background from. The interface's own colours are in `Theme`.
class ColorsController : public SefuBehaviour, public Published<ColorsController> {
    Q_OBJECT

public:
    /// Of the categories that modules hand to the symbol picker.
    static constexpr QColor kPictogramColor{0xC3, 0xD5, 0xF2};
    static constexpr QColor kCatalogColor{0xEC, 0xE8, 0xDE};

    void OnAppStart() override;
    void ChangeColorCode();

    [[nodiscard]] int ColorCode() const { return colorCode_; }
    /// Whether tiles are framed in the colour of their word type.
    [[nodiscard]] bool HasBorders() const;

    /// The categories of the set in force. Their names are language keys.
    [[nodiscard]] QStringList CategoryNames() const;
    [[nodiscard]] QList<QColor> CategoryColors() const;

    /// The index of a symbol type's category.
    [[nodiscard]] int GetMyTypeColorID(int type) const;
    [[nodiscard]] QColor GetMyColor(int type) const;
    [[nodiscard]] QString GetMyTypeNamePlural(int type) const;

    /// Boards store indexes into this, so its order is fixed: 0 is the usual text, 1 the usual background.
    [[nodiscard]] static QList<QColor> Palette();
    /// White for an id outside the palette.
    [[nodiscard]] static QColor GetReferenceColorByID(int id);

signals:
    void colorCodeChanged();

private:
    int colorCode_ = 0;
};

}  // namespace ovra
