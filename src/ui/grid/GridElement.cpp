/*
 * Turns an entry into the look that a tile draws. Each way of setting the entry ends in `Show`,
 * which calls `Refresh` to work out the look and signals a difference. Changes of rules, language,
 * colours and two settings lead to `Refresh` as well.
 */
#include "ui/grid/GridElement.h"

#include "data/Data.h"
#include "settings/Settings.h"
#include "ui/colours/ColorsController.h"

namespace ovra {

void GridElement::Init(EntryPtr entry, const CellTemplate& kind) {
    respectHierarchy_ = kind.rules.respectHierarchy;
    referenceHierarchy_ = kind.rules.referenceHierarchy;
    textIsHidden_ = kind.rules.textIsHidden;
    adjust_ = kind.adjust;
    setProperty("holdable", kind.holdable);
    // Comes last, because it works out the look from the rules above. They are set without
    // `rulesChanged`, which saves a second refresh.
    Show(std::move(entry));
}

void GridElement::SetImageSize(int pixels) {
    if (std::exchange(imageSize_, pixels) != pixels) {
        emit imageSizeChanged();
    }
}

PictogramPtr GridElement::Symbol() const {
    return Data::GetPictogram(SymbolID());
}

void GridElement::Refresh() {
    // Items are deleted a moment after their scene.
    if (!isComponentComplete() || !Data::Instance()) {
        return;
    }
    CellLook look;
    if (entry_) {
        look = LookOf(*entry_, {respectHierarchy_, referenceHierarchy_, textIsHidden_});
        if (adjust_) {
            adjust_(*this, look);
        }
    }
    // Tested after `adjust_`, which may have blanked the cell itself. `Enlarge` reads this look,
    // so a blank cell opens nothing although its entry still has a symbol.
    if (look.blank) {
        look.symbolId = kNoSymbol;
    }
    if (look != look_) {
        look_ = std::move(look);
        emit lookChanged();
    }
}

void GridElement::Enlarge() const {
    if (SymbolEnlarger* enlarger = SymbolEnlarger::Instance(); enlarger && look_.symbolId != kNoSymbol) {
        enlarger->Enlarge(look_.symbolId);
    }
}

void GridElement::componentComplete() {
    Selectable::componentComplete();
    connect(this, &GridElement::rulesChanged, this, &GridElement::Refresh);
    connect(Data::Instance(), &Data::languageChanged, this, &GridElement::Refresh);
    if (const ColorsController* colors = ColorsController::Instance()) {
        connect(colors, &ColorsController::colorCodeChanged, this, &GridElement::Refresh);
    }
    for (const char* setting : {"charCapital", "pictogram_display"}) {
        Settings::AddChangedEventListener(
            this, [this] { Refresh(); }, setting);
    }
    // Catches up with an entry or rules set before completion, when `Refresh` returned early.
    Refresh();
}

int GridElement::SymbolID() const {
    const auto element = EntryAs<IPictogramElement>();
    return element ? element->GetPictogramID() : kNoSymbol;
}

void GridElement::SetSymbolID(int id) {
    Show(Data::GetPictogram(id));
}

void GridElement::Show(EntryPtr entry) {
    const bool changed = entry != entry_;
    entry_ = std::move(entry);
    // Runs for the same entry too, since its content or the rules may have changed. Listeners to
    // `entryChanged` then find the new look in place.
    Refresh();
    if (changed) {
        emit entryChanged();
    }
}

}  // namespace ovra
