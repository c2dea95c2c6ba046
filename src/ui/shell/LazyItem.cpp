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
    if (item_) {
        item_->setVisible(false);
    }
}

}  // namespace ovra
