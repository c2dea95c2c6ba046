/*
 * Gives screens their common behaviour: showing and hiding, edit mode, full-screen mode and a menu
 * of tools. Visibility changes all pass through SetActive; Enable also tells the navigation bar,
 * and Disable also silences sounds.
 */
#include "ui/shell/View.h"

#include "ui/controls/UiSounds.h"
#include "ui/dialogs/Toast.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

// info_ is declared before item_ and so is filled first; the item must read it there, as the
// parameter has been moved from.
View::View(ViewInfo info) : info_(std::move(info)), item_(this, info_.layer, info_.qml, info_.whenHidden) {}

void View::Enable() {
    SetActive(true);
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->Enable(*this);
    }
}

void View::Disable() {
    SetActive(false);
    UiSounds::Silence();
}

void View::Hide() {
    SetActive(false);
}

void View::Show() {
    SetActive(true);
}

void View::EditMode() {
    // Reads the flag that an override has just set, so entering edit mode shows the toast and
    // leaving it shows none.
    if (inEditMode_) {
        Toast::Create("Włączono tryb edycji"_pl);
    }
}

void View::ChangeView() {
    if (!info_.hasTopBar) {
        return;
    }
    fullscreenMode_ = !fullscreenMode_;
    emit fullscreenModeChanged();
    Toast::Create(fullscreenMode_ ? "Włączono tryb pełnoekranowy"_pl : "Wyłączono tryb pełnoekranowy"_pl);
    // Both calls are virtual, so a ViewContainer also clears its grid and leaves edit mode here.
    Disable();
    Enable();
}

void View::SetEditMode(bool inEditMode) {
    if (std::exchange(inEditMode_, inEditMode) == inEditMode) {
        return;
    }
    // Back leaves edit mode on this screen, rather than leaving the screen.
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        if (inEditMode) {
            bar->SetReturnMethod(
                [this] {
                    if (InEditMode()) {
                        EditMode();
                    }
                },
                this);
        } else {
            bar->ReleaseReturnMethod(this);
        }
    }
    emit editModeChanged();
}

MenuAction& View::AddMenuAction(const QString& icon, const QString& caption, VoidMethod action) {
    menu_.append(new MenuAction(icon, caption, std::move(action), this));
    return *menu_.last();
}

void View::SetActive(bool active) {
    // Read before the item changes. Showing a screen that is already shown raises it again but
    // emits nothing.
    const bool wasActive = IsActive();
    if (active) {
        item_.Show();
    } else {
        item_.Hide();
    }
    if (active != wasActive) {
        emit activeChanged();
    }
}

}  // namespace ovra
