#include "ui/dialogs/Dialog.h"

#include "framework/scene/CommonManager.h"
#include "ui/controls/ControlTree.h"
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
    View_LeftMenu* bar = View_LeftMenu::Instance();
    if (!bar) {
        return;
    }
    bar->SetReturnMethod(WhileAlive(this, action), this);

    // A switch reaches "home" from under a dialog. Only the one in sight gives way, so no message goes unread.
    const auto giveWay = [this, action = std::move(action)] {
        if (IsOpen() && TopmostSurface(Stage::Instance()->Root()) == item_.Item()) {
            action();
        }
    };
    // A frame later, so that one which comes up on the way home stays.
    CommonManager::Schedule(
        this, [this, bar, giveWay] { connect(bar, &View_LeftMenu::wentHome, this, giveWay); }, Frames{1});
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
