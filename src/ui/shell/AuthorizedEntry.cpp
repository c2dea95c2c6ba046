#include "ui/shell/AuthorizedEntry.h"

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "settings/AccessLock.h"
#include "settings/Settings.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpText.h"

namespace ovra {
namespace {

QString Password() {
    const auto setting = Settings::Get<InputFieldObj>("password");
    return setting ? setting->GetValue() : QString();
}

}  // namespace

void AuthorizedEntry::Knock(VoidMethod action) {
    if (Preferences::GetInt("authorization") != 1 || Password().isEmpty()) {
        action();
        return;
    }
    const auto check = [action = std::move(action)](const QString& typed) {
        if (typed == Password()) {
            action();
        } else {
            Information::Create(Lang::Get("attention"), "Błędne hasło. Brak dostępu."_pl);
        }
    };
    PopUpText::Create({.title = "Ograniczony dostęp"_pl,
                       .placeholder = "Wpisz hasło"_pl,
                       .onAccept = check,
                       .characterLimit = AccessLock::kLongestPassword,
                       .isPassword = true});
}

void AuthorizedEntry::Knock(VoidMethod action, const QString& keyName) {
    const auto setting = Settings::Get<VariantsObj>(keyName);
    if (setting) {
        Log::Info("Current key value: " + QString::number(setting->current));
    }
    if (setting && setting->current == 1) {
        Instance()->Knock(std::move(action));
    } else {
        action();
    }
}

}  // namespace ovra
