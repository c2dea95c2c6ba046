#include "ui/shell/AuthorizedEntry.h"

#include <cmath>

#include "framework/text/TextFormat.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "settings/AccessLock.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpText.h"

namespace ovra {
namespace {

std::shared_ptr<InputFieldObj> Password() {
    auto setting = Settings::Get<InputFieldObj>("password");
    return setting && !setting->GetValue().isEmpty() ? setting : nullptr;
}

Seconds Now() {
    return FrameLoop::Instance()->Now(Clock::Real);
}

/// In whole seconds, rounded up, so that it never says 0.
QString WaitText(Seconds wait) {
    const auto seconds = static_cast<int>(std::ceil(wait.count()));
    return Fill(TextTranslationModule::GetWord("Zbyt wiele błędnych haseł. Kolejna próba za {0} s."_pl),
                {QString::number(std::max(seconds, 1))});
}

}  // namespace

void AuthorizedEntry::Knock(VoidMethod action) {
    if (Preferences::GetInt("authorization") != 1 || !Password()) {
        action();
        return;
    }
    if (TellWhilePaused()) {
        return;
    }
    const auto check = [action = std::move(action)](const QString& typed) {
        // The guard belongs to the scene, and the prompt may outlive neither.
        if (auto* guard = dynamic_cast<AuthorizedEntry*>(Instance())) {
            guard->Check(typed, action);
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

Seconds AuthorizedEntry::Pause() const {
    return std::max(pausedUntil_ - Now(), Seconds{});
}

void AuthorizedEntry::Check(const QString& typed, const VoidMethod& action) {
    // A prompt that was already open when the pause began must not shorten it.
    if (TellWhilePaused()) {
        return;
    }
    const auto password = Password();
    if (!password || password->Matches(typed)) {
        wrongInARow_ = 0;
        action();
        return;
    }
    QString message = TextTranslationModule::GetWord("Błędne hasło. Brak dostępu."_pl);
    if (++wrongInARow_ >= kFreeTries) {
        const Seconds pause = std::min(kFirstPause * std::exp2(wrongInARow_ - kFreeTries), kLongestPause);
        pausedUntil_ = Now() + pause;
        message += u'\n' + WaitText(pause);
    }
    Information::Create(Lang::Get("attention"), message);
}

bool AuthorizedEntry::TellWhilePaused() {
    const Seconds pause = Pause();
    if (pause <= Seconds{}) {
        return false;
    }
    Information::Create(Lang::Get("attention"), WaitText(pause));
    return true;
}

}  // namespace ovra
