/*
 * Keeps three things in step: the authorization setting, the password setting and the preference
 * that mirrors the lock. PrepareAuthSettings brings the stored state into order, registers the
 * settings and then hooks up the listeners that react to later changes. A new password passes
 * through ConfirmPassword, which lets it through only when it is typed a second time. While the
 * panel is open the lock may change at once, so the state at opening is remembered and put back if
 * the panel is declined.
 */
#include "settings/AccessLock.h"

#include "framework/encryption/Cryptography.h"
#include "framework/encryption/PasswordHash.h"
#include "framework/scene/Notices.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "settings/Settings.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

const QString kCategory = "access";
const QString kAuthorization = "authorization";
const QString kPassword = "password";

/// The password's hash, or nothing.
QString StoredPassword() {
    const auto password = Settings::Get<InputFieldObj>(kPassword);
    return password ? password->GetValue() : QString();
}

/// Registering it anew also drops whatever was typed into its row.
void PutPassword(const QString& stored) {
    // The row depends on the lock: its parent condition expects authorization to be "yes".
    InputFieldObj password(kPassword, {}, InputFieldObj::InputFieldType::Password, "insertUserPassword",
                           {{kAuthorization, {"yes"}}});
    // Assigned directly and not given to the constructor, because `stored` is already a hash and
    // must not be hashed again.
    password.value = stored;
    Settings::Add(password, {kCategory, 1, true});
}

/// Earlier versions kept the password encrypted, under a key that lay beside it: it becomes a hash at the first start
/// of this one. One whose key is lost reads as no password, and the lock then opens rather than shut the carer out.
void HashAnEncryptedPassword() {
    const auto password = Settings::Get<InputFieldObj>(kPassword);
    // The hash check makes this harmless to repeat at every start: a converted password is left
    // alone.
    if (!password || password->value.isEmpty() || PasswordHash::IsHash(password->value)) {
        return;
    }
    QString plain;
    try {
        plain = Cryptography::Decrypt(password->value);
    } catch (const std::runtime_error& error) {
        Log::Warning(QString("The encrypted password cannot be read: ") + error.what());
    }
    // The type comes before the value, because StoredForm hashes only the text of a password
    // field.
    password->inputFieldType = InputFieldObj::InputFieldType::Password;
    password->SetValue(plain);
}

void AddCarersChoices() {
    const std::array<std::tuple<const char*, int, QString>, 7> choices{{
        {"modifyContainers", 1, "Blokada modyfikowania kontenerów przy autoryzacji"_pl},
        {"displayDatabaseInMenu", 2, "Wyświetlaj bazę piktogramów w menu"_pl},
        {"displayBookInMenu", 3, "Wyświetlaj książkę komunikacyjną w menu"_pl},
        {"displayPassportInMenu", 5, "Wyświetlaj paszport w menu"_pl},
        {"displayResourcesInMenu", 5, "Wyświetlaj zasoby w menu"_pl},
        {"displayGamesInMenu", 5, "Wyświetlaj gry w menu"_pl},
        {"displayTasksInMenu", 5, "Wyświetlaj zadania w menu"_pl},
    }};
    for (const auto& [name, place, label] : choices) {
        if (Settings::CheckIfNotInCategory(name, kCategory)) {
            // Carries over the choice made so far: "no" selects index 0, and whatever else
            // CheckVariant answers selects index 1, "yes".
            VariantsObj choice(name, {"no", "yes"}, Settings::CheckVariant(name) == "no" ? 0 : 1);
            choice.getExternalTranslation = true;
            choice.externalName = label;
            Settings::Add(choice, {kCategory, place, true});
        }
    }
}

void Tell(const QString& message) {
    Notices::Instance()->Inform(Lang::Get("information"), message);
}

}  // namespace

void AccessLock::PrepareAuthSettings() {
    // Has to run before the password is read below, since a password that cannot be decrypted
    // becomes empty and so decides whether the lock is on.
    HashAnEncryptedPassword();
    // Both are needed: a stored "yes" without a password starts as "no".
    const bool locked = Settings::CheckVariantYesNo(kAuthorization) && !StoredPassword().isEmpty();
    Put(locked, locked ? StoredPassword() : QString());
    AddCarersChoices();

    Settings::AddChangedEventListener(
        this, [this] { OnAuthorizationChanged(); }, kAuthorization);
    Settings::AddAcceptedEventListener(
        this, [this] { CheckPasswordNotEmpty(); }, kAuthorization);
    // Switching the lock off and on again ends on its old value, but without a password.
    Settings::AddAcceptedEventListener(
        this, [this] { CheckPasswordNotEmpty(); }, kPassword);
    // A new password is not taken over directly: ConfirmPassword gets it together with the
    // callback that completes the change, and may leave that callback uncalled.
    Settings::SetConditional(
        WhileAlive(this,
                   [this](const QVariant& value, VoidMethod callback) { ConfirmPassword(value, std::move(callback)); }),
        kPassword);
    // The snapshot is needed because flipping the lock writes the preference and clears the
    // password at once, before the panel is accepted.
    connect(Settings::Instance(), &Settings::panelOpened, this, [this] {
        lockedAtOpening_ = locked_;
        passwordAtOpening_ = StoredPassword();
    });
    connect(Settings::Instance(), &Settings::panelDeclined, this,
            [this] { Put(lockedAtOpening_, passwordAtOpening_); });
}

void AccessLock::OnAuthorizationChanged() {
    const bool locked = Settings::CheckVariantYesNo(kAuthorization);
    Preferences::SetInt(kAuthorization, locked ? 1 : 0);
    // Clears the password only on a real flip. With locked_ false and the setting now "yes",
    // exchange returns false, which differs from true, so the password goes; a second notification
    // with "yes" finds true on both sides and leaves the password alone.
    if (std::exchange(locked_, locked) != locked) {
        PutPassword({});
    }
}

void AccessLock::CheckPasswordNotEmpty() {
    if (StoredPassword().isEmpty()) {
        // A lock without a password could not be opened by one, so accepting the panel in that
        // state switches it off.
        Put(false, {});
    }
}

void AccessLock::ConfirmPassword(const QVariant& value, VoidMethod callback) {
    // A value that is not a text counts as empty, and an empty one only restores the row: no
    // question, no message and no callback.
    const QString wanted = value.typeId() == QMetaType::QString ? value.toString() : QString();
    const auto refuse = [](const QString& message) {
        Tell(message);
        PutPassword(StoredPassword());
    };
    if (wanted.isEmpty()) {
        PutPassword(StoredPassword());
        return;
    }
    // Captures by copy, since the answer may come after ConfirmPassword has returned.
    const auto compare = [=](const QString& typed) {
        if (typed == wanted) {
            callback();
            Tell("Hasło zostało zmienione."_pl);
        } else {
            refuse("Podane hasła nie są takie same. Hasło nie zostało zmienione."_pl);
        }
    };
    // Going back counts as a refusal, so the old password stays and its row is reset.
    Notices::Instance()->AskText({.title = Lang::Get("login_passConf"),
                                  .placeholder = Lang::Get("insertUserPassword"),
                                  .onBack = [=] { refuse("Hasło nie zostało zmienione."_pl); },
                                  .onAccept = compare,
                                  .characterLimit = kLongestPassword,
                                  .isPassword = true});
}

// `password` is the stored hash, not typed text. locked_ is set first so that
// OnAuthorizationChanged, should the registration reach it, sees no flip and does not clear the
// password that is about to be put.
void AccessLock::Put(bool locked, const QString& password) {
    locked_ = locked;
    Preferences::SetInt(kAuthorization, locked ? 1 : 0);
    Settings::Add(VariantsObj(kAuthorization, {"no", "yes"}, locked ? 1 : 0),
                  {.category = kCategory, .overrideIfExist = true});
    PutPassword(password);
}

}  // namespace ovra
