#include "ui/shell/LazyItem.h"

namespace ovra {

void LazyItem::Show() {
    shown_ = true;
    if (item_) {
        item_->setVisible(true);
        item_.Raise();
    } else {
        item_ = Stage::Show(layer_, file_, {{"view", QVariant::fromValue(owner_)}});
    }
}

void LazyItem::Hide() {
    shown_ = false;
    if (!item_) {
        return;
    }
    // A hidden field would go on taking what a real keyboard types.
    if (QQuickItem* focused = item_->window()->activeFocusItem(); item_->isAncestorOf(focused)) {
        focused->setFocus(false);
    }
    if (releasedWhenHidden_) {
        item_.Reset();
    } else {
        item_->setVisible(false);
    }
}

}  // namespace ovra
