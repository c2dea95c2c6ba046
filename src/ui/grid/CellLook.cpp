/*
 * Turns an entry into the values that a tile draws. LookOf finds out by casts what kind of entry
 * it has, looks up the symbol and combines it with the rules and the display settings; Colour then
 * adds ink, fill and frame. The text is stored whole in the chosen letter case, and Label cuts it
 * only when it is read.
 */
#include "ui/grid/CellLook.h"

#include "data/Data.h"
#include "settings/Settings.h"
#include "ui/colours/ColorsController.h"

namespace ovra {
namespace {

constexpr qsizetype kLongestLabel = 20;
constexpr qsizetype kShortenedLabel = 18;

enum LetterCase { kUpperCase = 1, kLowerCase = 2 };
enum TextPlace { kTextOnTop = 1, kNoText = 2 };
enum PaletteEntry { kUsualInk = 0, kUsualFill = 1 };

void Colour(CellLook& look, const Pictogram* symbol, const PictogramReference* ownColours) {
    look.ink = ColorsController::GetReferenceColorByID(ownColours ? ownColours->fontColor : kUsualInk);
    look.fill = ColorsController::GetReferenceColorByID(ownColours ? ownColours->bgColor : kUsualFill);
    const ColorsController* colors = ColorsController::Instance();
    // For a folder or a missing symbol the frame stays invalid, which IsFramed reports as no
    // frame.
    if (symbol && !look.folder && colors && colors->HasBorders()) {
        look.frame = colors->GetMyColor(symbol->type);
    }
}

}  // namespace

QString CellLook::Label() const {
    if (!shortened || text.size() <= kLongestLabel) {
        return text;
    }
    // A text of 21 units becomes 18 and three dots. If the cut would split a surrogate pair, only
    // 17 are kept, so no half character is drawn.
    const bool splitsCharacter = text[kShortenedLabel].isLowSurrogate();
    return text.left(kShortenedLabel - (splitsCharacter ? 1 : 0)) + "...";
}

CellLook LookOf(const IInitData& entry, const LookRules& rules) {
    const auto* element = dynamic_cast<const IPictogramElement*>(&entry);
    const auto* plain = dynamic_cast<const Pictogram*>(&entry);
    const auto* reference = dynamic_cast<const PictogramReference*>(&entry);
    // Such a reference has no symbol to look up. Setting it apart keeps it from counting as
    // deleted below, which would empty its text.
    const bool typed = reference && !reference->GetMyDRT() && reference->pictogramID == kRootSymbol;
    const PictogramPtr symbol = element && !typed ? Data::GetPictogram(element->GetPictogramID()) : nullptr;
    const bool deleted = !symbol && !typed && (plain || reference);
    const int textPlace = Settings::GetVariantsObjCurrentID("pictogram_display");

    CellLook look;
    look.text = deleted ? QString() : GetStringWithDisplayType(entry.GetName());
    look.symbolId = symbol ? symbol->id : kNoSymbol;
    look.showsPicture = !typed;
    // A word without a picture would otherwise be an empty tile.
    look.showsText = !symbol || (!rules.textIsHidden && textPlace != kNoText);
    look.textOnTop = textPlace == kTextOnTop;
    look.folder =
        rules.respectHierarchy && (reference ? !reference->Children.isEmpty() : plain && plain->HasChildren());
    Colour(look, symbol.get(), rules.referenceHierarchy ? reference : nullptr);
    return look;
}

QString GetStringWithDisplayType(const QString& name) {
    switch (Settings::GetVariantsObjCurrentID("charCapital")) {
        case kUpperCase:
            return name.toUpper();
        case kLowerCase:
            return name.toLower();
        default:
            return name;
    }
}

}  // namespace ovra
