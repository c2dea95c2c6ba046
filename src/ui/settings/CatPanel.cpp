/*
 * Works out a category's label and visibility afresh on each call, and announces its row list only
 * when the new one differs.
 */
#include "ui/settings/CatPanel.h"

#include "settings/language/Lang.h"

namespace ovra {

QString CatPanel::Label() const {
    return Lang::Get(category_);
}

bool CatPanel::IsShown() const {
    return !content_.isEmpty() || std::ranges::any_of(rows_, &InstanceSet::IsShown);
}

void CatPanel::SetRows(const QList<InstanceSet*>& rows) {
    if (std::exchange(rows_, rows) != rows) {
        emit rowsChanged();
    }
}

}  // namespace ovra
