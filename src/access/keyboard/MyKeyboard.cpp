/*
 * Opens, shows and takes down the one keyboard. Requests from text fields and the menu's button
 * both lead to Create, which cancels the current keyboard, builds the next one and shows its
 * panel. Taking down hangs on the keyboard's closed signal, which releases the back action, the
 * panel and the object together.
 */
#include "access/keyboard/MyKeyboard.h"

#include "settings/language/Lang.h"
#include "ui/controls/AccessState.h"
#include "ui/controls/UiSounds.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void MyKeyboard::OnAppStart() {
    connect(AccessState::Instance(), &AccessState::keyboardRequested, this,
            [](const QString& text, bool isPassword, const StringMethod& onEnter, const QString& prompt,
               const QString& placeholder) {
                Create({.initvalue = text,
                        .callback = onEnter,
                        .isPassword = isPassword,
                        .prompt = prompt,
                        .placeholder = placeholder});
            });
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, &MyKeyboard::CancelCurrent);
    // The menu's button is a toggle: it cancels an open keyboard and otherwise opens one with
    // default options.
    View_Menu::Instance()->RegisterKeyboard([this] { currentKeyboard_ ? CancelCurrent() : Create({}); });
}

void MyKeyboard::Create(KeyboardOptions options) {
    MyKeyboard& self = *Instance();
    // First, so that the new one reads the words that the old one has learned.
    self.CancelCurrent();

    auto* keyboard = new Shielded<KeyboardOvra>(std::move(options), Lang::GetCurrentLanguage());
    keyboard->setParent(&self);
    self.currentKeyboard_ = keyboard;
    connect(keyboard, &KeyboardOvra::anyClicked, UiSounds::Click);
    connect(keyboard, &KeyboardOvra::readRequested, UiSounds::Read);
    const auto takeOff = [&self, keyboard] {
        // The keyboard's address is the key under which the back action is registered below, so
        // both calls must pass the same pointer.
        View_LeftMenu::Instance()->ReleaseReturnMethod(keyboard);
        self.panel_.Reset();
        // The pointer is cleared at once but the object is deleted later, because this runs inside
        // a signal of that very object. The panel that refers to it is reset first.
        std::exchange(self.currentKeyboard_, nullptr)->deleteLater();
    };
    // Single shot, since a second run would find currentKeyboard_ null or take down a successor.
    connect(keyboard, &KeyboardOvra::closed, &self, takeOff, Qt::SingleShotConnection);
    self.panel_ = Stage::Show(Layer::Keyboard, "Ovra/Access/keyboard/KeyboardPanel.qml",
                              {{"keyboard", QVariant::fromValue<KeyboardOvra*>(keyboard)},
                               {"suggestionCount", KeyboardOvra::kSuggestionCount}});

    // Back closes the keyboard only: the field it types into, and whatever holds it, stay as they were.
    View_LeftMenu::Instance()->SetReturnMethod([&self] { self.CancelCurrent(); }, keyboard);
}

void MyKeyboard::CancelCurrent() {
    if (currentKeyboard_) {
        currentKeyboard_->Cancel();
    }
}

}  // namespace ovra
