/*
 * Holds the entries of one category and sets up their grid only when asked to, while the strip is
 * shown. Tapping a cell sends its symbol to the sentence.
 */
#include "communication/board/CategoryStrip.h"

#include "communication/sentence/SentenceController.h"
#include "settings/language/Lang.h"

namespace ovra {

CategoryStrip::CategoryStrip(QString name, QColor color, InitEntries entries, QObject* parent)
    : QObject(parent), name_(std::move(name)), color_(color), entries_(std::move(entries)) {}

void CategoryStrip::SetShown(bool shown) {
    shown_ = shown;
    emit shownChanged();
}

void CategoryStrip::Build() {
    // Makes repeated calls harmless, so ContainerCascade can queue a strip at every toggle. One
    // that starts hidden gets its grid when it is first shown.
    if (!shown_ || container_.IsActive()) {
        return;
    }
    const auto addSymbol = [](const GridElement& cell) {
        if (const PictogramPtr symbol = cell.Symbol()) {
            SentenceController::Instance()->AddToBar(symbol);
        }
    };
    // The strip has no folders, so the generator ignores the folder id and returns the same
    // entries each time.
    container_.Init({.gridName = "catType_" + name_,
                     .generator = [this](int /*folderID*/) { return entries_; },
                     .rows = 1,
                     .cols = 6,
                     .onClick = addSymbol,
                     // Nothing opens here, so nothing should look like a folder.
                     .cellTemplate = {.rules = {.respectHierarchy = false}},
                     .style = PaginationStyle::scroll,
                     .horizontal = true});
}

QString CategoryStrip::Title() const {
    return Lang::Get(name_);
}

}  // namespace ovra
