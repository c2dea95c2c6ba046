/*
 * Moves the signed-in account between a JSON answer, what is kept on the device, and the global
 * user configuration. Store splits it: the id and the friend key go to the preferences, the name
 * to the settings, and Stored puts the three together again. The login is neither read from the
 * JSON nor stored, so an identity from either source has an empty one until someone fills it in.
 */
#include "ui/shell/Identity.h"

#include "platform/Preferences.h"
#include "settings/Settings.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

constexpr auto kIdKey = "USER_ID";
constexpr auto kFriendKey = "USER_FK";
constexpr auto kNameSetting = "name";

}  // namespace

std::optional<Identity> Identity::FromJson(const Json& account) {
    const auto id = AsInt(Member(account, "id"));
    if (!id) {
        return std::nullopt;
    }
    return Identity{.id = *id,
                    .name = AsText(Member(account, "name")).value_or(QString()),
                    .friendKey = AsText(Member(account, "friend_key")).value_or(QString())};
}

std::optional<Identity> Identity::Stored() {
    // toInt gives 0 for text that is no number, so only the flag tells a stored id of 0 from none.
    bool isNumber = false;
    const int id = Preferences::GetString(kIdKey).toInt(&isNumber);
    if (!isNumber) {
        return std::nullopt;
    }
    const auto name = Settings::Get<InputFieldObj>(kNameSetting);
    return Identity{
        .id = id, .name = name ? name->GetValue() : QString(), .friendKey = Preferences::GetString(kFriendKey)};
}

bool Identity::HasStoredName() {
    return Settings::Get<InputFieldObj>(kNameSetting) != nullptr;
}

void Identity::Store() const {
    Preferences::SetString(kIdKey, QString::number(id));
    Preferences::SetString(kFriendKey, friendKey);
    // Replaces the setting if there is one, in the category found for it, or else in "hidden".
    Settings::Add(InputFieldObj(kNameSetting, name, InputFieldObj::InputFieldType::Name),
                  {.category = Settings::FindInCategories(kNameSetting).value_or("hidden"), .overrideIfExist = true});
}

void Identity::Use() const {
    UserConfig& user = *UserConfig::Instance();
    user.USER_ID = id;
    user.USER_NAME = name;
    user.USER_FRIEND_KEY = friendKey;
    user.USER_LOGIN = login;
}

}  // namespace ovra
