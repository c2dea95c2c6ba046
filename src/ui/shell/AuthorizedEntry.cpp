#include "ui/shell/AuthorizedEntry.h"

#include <cmath>

#include <QDateTime>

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

/// The count and the end of its pause outlive a restart of the app, which would otherwise give free tries again.
const QString kWrongKey = "lockWrongInARow";
/// In milliseconds since the epoch.
const QString kPausedUntilKey = "lockPausedUntil";

Seconds Now() {
    return FrameLoop::Instance()->Now(Clock::Real);
}

qint64 WallNow() {
    return QDateTime::currentMSecsSinceEpoch();
}

Seconds PauseAfter(int wrongInARow) {
    return std::min(AuthorizedEntry::kFirstPause * std::exp2(wrongInARow - AuthorizedEntry::kFreeTries),
                    AuthorizedEntry::kLongestPause);
}

/// In whole seconds, rounded up, so that it never says 0.
QString WaitText(Seconds wait) {
    const auto seconds = static_cast<int>(std::ceil(wait.count()));
    return Fill(TextTranslationModule::GetWord("Zbyt wiele błędnych haseł. Kolejna próba za {0} s."_pl),
                {QString::number(std::max(seconds, 1))});
}

}  // namespace

AuthorizedEntry::AuthorizedEntry() : wrongInARow_(std::max(Preferences::GetInt(kWrongKey), 0)) {
    if (wrongInARow_ >= kFreeTries) {
        // What is left of the pause, and never more than the pause itself, whatever the clock did meanwhile.
        const auto left = std::chrono::milliseconds(Preferences::GetString(kPausedUntilKey).toLongLong() - WallNow());
        pausedUntil_ = Now() + std::clamp(Seconds(left), Seconds{}, PauseAfter(wrongInARow_));
    }
}

void AuthorizedEntry::Knock(VoidMethod action) {
    if (Preferences::GetInt("authorization") != 1 || !Password()) {
        // A lock set up anew starts with free tries.
        Forget();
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
        Forget();
        action();
        return;
    }
    QString message = TextTranslationModule::GetWord("Błędne hasło. Brak dostępu."_pl);
    Preferences::SetInt(kWrongKey, ++wrongInARow_);
    if (wrongInARow_ >= kFreeTries) {
        const Seconds pause = PauseAfter(wrongInARow_);
        pausedUntil_ = Now() + pause;
        Preferences::SetString(
            kPausedUntilKey,
            QString::number(WallNow() + std::chrono::duration_cast<std::chrono::milliseconds>(pause).count()));
        message += u'\n' + WaitText(pause);
    }
    Information::Create(Lang::Get("attention"), message);
}

void AuthorizedEntry::Forget() {
    if (std::exchange(wrongInARow_, 0) > 0) {
        pausedUntil_ = {};
        Preferences::DeleteKey(kWrongKey);
        Preferences::DeleteKey(kPausedUntilKey);
    }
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
