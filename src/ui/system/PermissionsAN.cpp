/*
 * Shows the permission screen and goes on asking the system until the permissions are granted or
 * the tries run out. A round leads from CheckPermissions through the system's callback to Judge,
 * which either opens the app or waits three seconds for Retry. Once the explaining flag is up,
 * nothing more is scheduled, and the gate waits for a call of GoToMain or GoToSettings.
 */
#include "ui/system/PermissionsAN.h"

#include <QJsonDocument>
#include <QLocale>

#include "framework/files/IO.h"
#include "framework/scene/CommonManager.h"
#include "framework/system/AndroidJavaUti.h"
#include "framework/system/Native.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneHost.h"

namespace ovra {
namespace {

constexpr int kFirstLevelWithPermissions = 23;
constexpr Seconds kRetryWait{3};

}  // namespace

bool PermissionsAN::IsNeeded(int apiLevel) {
    return apiLevel >= kFirstLevelWithPermissions;
}

PermissionsAN::PermissionsAN() {
    screen_ = Stage::Show(Layer::Screen, "Ovra/Ui/system/PermissionScreen.qml", {{"gate", QVariant::fromValue(this)}});
}

QVariantMap PermissionsAN::GetLanguagePhrase() {
    // A file that cannot be read gives an empty map and no error, because empty bytes parse to a
    // null document without entries.
    const QByteArray file = IO::BytesFromFile(":/content/permissions/phrases.json").value_or(QByteArray());
    const QVariantMap phrases = QJsonDocument::fromJson(file).toVariant().toMap();
    // The phrases are keyed by the English name of a language, such as "Polish", which is what
    // languageToString returns.
    const QString language = Preferences::GetString("Lang", QLocale::languageToString(QLocale::system().language()));
    return phrases.value(language, phrases.value("English")).toMap();
}

void PermissionsAN::GoToMain() {
    SetExplaining(false);
    emit opened();
}

void PermissionsAN::GoToSettings() {
    AndroidJavaUti::GoToSettings(SettingsPage::Application);
    SceneHost::Instance()->Reload();
}

void PermissionsAN::CheckPermissions() {
    const auto judgeNextFrame = [this](const QStringList& asked) {
        CommonManager::Schedule(
            this, [this, asked] { Judge(asked); }, Frames{1});
    };
    // When the system cannot even be asked, the panel still leads into the app.
    if (!Native::Permissions::Grant(this, judgeNextFrame)) {
        SetExplaining(true);
    }
}

void PermissionsAN::Judge(const QStringList& asked) {
    const bool granted = Native::Permissions::CheckPermissions(asked);
    Log::Warning(QString("PERMISSION CHECK CALLBACK: ") + (granted ? "True" : "False"));
    if (granted) {
        Log::Info("Permissions granted!");
        Log::Info("### granted");
        GoToMain();
    } else {
        Log::Info("### not granted");
        CommonManager::Schedule(
            this, [this] { Retry(); }, kRetryWait);
    }
}

void PermissionsAN::Retry() {
    // Starting from 3, the first three refusals leave 2, 1 and 0 and ask again; the fourth leaves
    // -1 and explains. One gate thus asks at most four times.
    if (--retryCounter_ >= 0) {
        CheckPermissions();
    } else {
        SetExplaining(true);
    }
}

void PermissionsAN::SetExplaining(bool explaining) {
    explaining_ = explaining;
    emit explainingChanged();
}

}  // namespace ovra
