/*
 * Keeps the registered modules in one ordered list and gives QML the tiles of the page on show,
 * each carrying its index in that list for Open. Registering, turning the page and enabling emit
 * changed, upon which settings and counts are read anew. The avatar is loaded when the menu opens
 * and dropped when it closes, and a tap that came too early is held back frame by frame until a
 * control lies under it.
 */
#include "ui/shell/View_Menu.h"

#include <QFile>
#include <QQuickWindow>
#include <QVector2D>

#include "framework/files/IO.h"
#include "framework/scene/CommonManager.h"
#include "platform/Profile.h"
#include "settings/Settings.h"
#include "settings/UserConfig.h"
#include "ui/controls/ControlTree.h"
#include "ui/dialogs/PopUpYesNo.h"

namespace ovra {
namespace {

/// As a part of the window's width.
constexpr double kShortestSwipe = 0.1;
/// The sine of the angle from which a drag no longer counts as sideways.
constexpr float kSteepestSwipe = 0.5F;

// Variant 0 hides the tile and any other shows it. The setting is looked up on each call, so a
// change counts the next time the tiles are read.
bool IsAllowed(const HomeModule& module) {
    return Settings::GetVariantsObjCurrentID(module.visibilitySetting) != 0;
}

}  // namespace

View_Menu::View_Menu() : View({.qml = "Ovra/Ui/shell/HomeScreen.qml", .title = "Menu główne"_pl, .icon = "apps"}) {}

void View_Menu::Register(HomeModule module) {
    // Equal orders keep the sequence of registration: with orders 1, 2, 2 in the list, another 2
    // goes in at index 3. Inserting shifts the indices behind it, so QML has to fetch the tiles
    // again.
    const auto place = std::ranges::upper_bound(modules_, module.order, {}, &HomeModule::order);
    modules_.insert(place, std::move(module));
    emit changed();
}

void View_Menu::Register(View& view, HomeModule module) {
    module.icon = view.Info().icon;
    module.caption = view.Info().title;
    // The lambda holds a bare reference to the view, hence the tie to its lifetime.
    module.open = WhileAlive(&view, [&view] { view.Enable(); });
    Register(std::move(module));
}

void View_Menu::RegisterKeyboard(VoidMethod toggle) {
    toggleKeyboard_ = std::move(toggle);
    emit changed();
}

void View_Menu::RegisterHelp(VoidMethod open) {
    openHelp_ = std::move(open);
    emit changed();
}

bool View_Menu::HasModuleShownBy(const QString& setting) const {
    return std::ranges::find(modules_, setting, &HomeModule::visibilitySetting) != modules_.end();
}

void View_Menu::Enable() {
    // Enabling an open menu leads back to the main page, while reopening a closed one keeps the
    // page last shown, unless no tile is allowed on the second any more.
    if (IsActive() || !HasSecondPage()) {
        secondPage_ = false;
    }
    userName_ = UserConfig::Instance()->USER_NAME;
    emit changed();
    View::Enable();
    LoadAvatar();
}

void View_Menu::Disable() {
    View::Disable();
    // Emptying the avatar also lets LoadAvatar read it afresh, as it skips the file while an image
    // is held.
    SetAvatar({});
}

void View_Menu::Open(int module) {
    // A named local, so that it lasts through both the disabling and the module's opening.
    const LazyItem::OpeningFromHome opening;
    Disable();
    modules_.at(module).open();
}

void View_Menu::TapWhenShown(QPointF point) {
    // The tiles are made once their room is known, so the menu is laid out once a frame of it has been drawn; a frame
    // drawn on its own thread may have been taken over before the menu opened, hence the second. A slow device may
    // take a few more before its tiles are there.
    constexpr int kFramesToLayOut = 2;
    constexpr int kFramesToWait = 30;
    TapWhenShown(point, kFramesToLayOut, kFramesToWait);
}

// Counts both numbers down by one a frame. Starting from 2 and 30, the first search for a control
// is made at 0 and 28, and the last when the wait reaches 0; after that the tap is dropped.
void View_Menu::TapWhenShown(QPointF point, int framesToLayOut, int framesToWait) {
    QQuickItem* screen = Item();
    if (!IsActive() || !screen || !screen->window()) {
        return;
    }
    if (framesToLayOut <= 0) {
        // The search covers the whole window, so a control that is not the menu's own, such as one
        // lying over it, is passed over and the wait goes on.
        if (Selectable* control = ControlAt(screen->window()->contentItem(), point);
            control && screen->isAncestorOf(control)) {
            control->Activate();
            return;
        }
    }
    if (framesToWait > 0) {
        // Single-shot, because each call connects anew and lasting connections would pile up. With
        // `this` as context the call runs on this object's thread, even when the signal comes from
        // a render thread.
        connect(
            screen->window(), &QQuickWindow::frameSwapped, this,
            [this, point, framesToLayOut, framesToWait] { TapWhenShown(point, framesToLayOut - 1, framesToWait - 1); },
            Qt::SingleShotConnection);
        // Qt Quick draws only on demand, so without this an idle scene might never swap the frame
        // being waited for.
        screen->window()->update();
    }
}

void View_Menu::Help() {
    if (openHelp_) {
        Disable();
        openHelp_();
    }
}

void View_Menu::ShowPage(bool second) {
    if (second != secondPage_ && HasSecondPage()) {
        secondPage_ = second;
        emit changed();
    }
}

void View_Menu::Swipe(QPointF distance) {
    const bool longEnough = qAbs(distance.x()) >= kShortestSwipe * Stage::Instance()->Root()->width();
    // The normalized y is the sine of the drag's angle. On a root 1000 wide, (-200, 80) gives
    // about 0.37 and turns to the second page, while (-200, 120) gives about 0.51 and is ignored.
    if (longEnough && qAbs(QVector2D(distance).normalized().y()) < kSteepestSwipe) {
        ShowPage(distance.x() < 0);
    }
}

void View_Menu::ShowKeyboard() {
    if (toggleKeyboard_) {
        toggleKeyboard_();
    }
}

void View_Menu::Exit() {
    PopUpYesNo::Create("Zamknąć aplikację?"_pl, {}, CommonManager::TurnOff);
}

// Returns indices into the whole list, not places on the page: with pages Main, Second, Main, all
// allowed, the main page gives 0 and 2.
QList<int> View_Menu::OfferedOn(HomeModule::Page page) const {
    QList<int> offered;
    for (int index = 0; index < modules_.size(); ++index) {
        if (modules_[index].page == page && IsAllowed(modules_[index])) {
            offered.append(index);
        }
    }
    return offered;
}

QVariantList View_Menu::Tiles() const {
    QVariantList tiles;
    for (const int index : OfferedOn(secondPage_ ? HomeModule::Page::Second : HomeModule::Page::Main)) {
        const HomeModule& module = modules_[index];
        tiles.append(QVariantMap{{"module", index},
                                 {"icon", module.icon},
                                 {"caption", module.caption},
                                 {"guarded", module.guarded},
                                 {"count", module.count ? QString::number(module.count()) : QString()}});
    }
    return tiles;
}

void View_Menu::LoadAvatar() {
    const QString path =
        Profile::DataPath(UserFiles::kAvatars + QString::number(UserConfig::Instance()->USER_ID) + ".png");
    if (!avatar_.isNull() || !QFile::exists(path)) {
        return;
    }
    IO::AddRequest(this, path, [this](const std::optional<QByteArray>& bytes, const auto& /*tag*/) {
        // The bytes may arrive after the menu was closed, and setting them then would bring back
        // the image that Disable dropped.
        if (bytes && IsActive()) {
            SetAvatar(QImage::fromData(*bytes));
        }
    });
}

void View_Menu::SetAvatar(const QImage& avatar) {
    avatar_ = avatar;
    emit avatarChanged();
}

}  // namespace ovra
