#include "ui/dialogs/Dialog.h"

#include "ui/controls/UiSounds.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

Dialog::Dialog(QString title) : QObject(&Dialogs::Current()), title_(std::move(title)) {}

void Dialog::ReadMessage() {
    UiSounds::Read(title_);
}

void Dialog::Open(const QString& qml, Layer layer) {
    // Or a real keyboard would go on typing into a field underneath.
    if (QQuickItem* focused = Stage::Instance()->Window().activeFocusItem();
        focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) && layer != Layer::Notice) {
        focused->setFocus(false);
    }
    Open(qml, Stage::Instance()->LayerItem(layer));
}

void Dialog::Open(const QString& qml, QQuickItem* parent) {
    item_ = Stage::Create(parent, qml, {{"dialog", QVariant::fromValue(this)}});
}

void Dialog::TakeBackSlot(VoidMethod action) {
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->SetReturnMethod(WhileAlive(this, std::move(action)), this);
    }
}

void Dialog::Finish(const VoidMethod& answer, Closing closing) {
    if (!IsOpen() || std::exchange(answered_, true)) {
        return;
    }
    if (answer) {
        RunShielded(answer);
    }
    if (closing == Closing::WithSound) {
        UiSounds::Click();
        UiSounds::Silence();
    }
    Close();
}

void Dialog::Close() {
    item_.Reset();
    // A dialog that the answer has opened keeps the slot.
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->ReleaseReturnMethod(this);
    }
    deleteLater();
}

}  // namespace ovra
