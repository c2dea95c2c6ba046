#include "ui/shell/LazyItem.h"

namespace ovra {
namespace {

/// Every item of the scene, which lives on the frame thread alone.
QList<LazyItem*>& AllItems() {
    static QList<LazyItem*> items;
    return items;
}

}  // namespace

LazyItem::LazyItem(QObject* owner, Layer layer, QString file, WhenHidden whenHidden)
    : owner_(owner), layer_(layer), file_(std::move(file)), whenHidden_(whenHidden) {
    AllItems().append(this);
}

LazyItem::~LazyItem() {
    AllItems().removeOne(this);
}

void LazyItem::Show() {
    shown_ = true;
    if (item_) {
        item_->setVisible(true);
        item_.Raise();
    } else {
        if (opening_) {
            ReleaseLeftBehind(*this, *opening_);
        }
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
    if (whenHidden_ == WhenHidden::Released) {
        item_.Reset();
    } else {
        item_->setVisible(false);
    }
}

bool LazyItem::ReleaseHidden() {
    bool released = false;
    // Deleting an item may delete the owner of another; the list is read afresh each time.
    for (qsizetype index = 0; index < AllItems().size(); ++index) {
        LazyItem& lazy = *AllItems()[index];
        if (!lazy.shown_ && lazy.item_ && lazy.whenHidden_ == WhenHidden::KeptUntilReleased) {
            lazy.item_.Reset();
            released = true;
        }
    }
    return released;
}

void LazyItem::ReleaseLeftBehind(const LazyItem& made, const OpeningFromHome& opening) {
    for (qsizetype index = 0; index < AllItems().size(); ++index) {
        LazyItem& lazy = *AllItems()[index];
        if (&lazy != &made && !lazy.shown_ && lazy.item_ && lazy.whenHidden_ == WhenHidden::KeptUntilReleased &&
            !opening.onShow_.contains(&lazy)) {
            lazy.item_.Reset();
        }
    }
}

LazyItem::OpeningFromHome::OpeningFromHome() {
    for (const LazyItem* lazy : AllItems()) {
        if (lazy->shown_) {
            onShow_.append(lazy);
        }
    }
    opening_ = this;
}

LazyItem::OpeningFromHome::~OpeningFromHome() {
    opening_ = nullptr;
}

}  // namespace ovra
