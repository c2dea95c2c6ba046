/*
 * Takes the app from launch to the home menu. One frame after start, Enable either goes on with a
 * stored identity or shows the sign-in screen, whose login travels through SendLogin to the server
 * and back into LoginCallback. Both ways meet in AppSync, which runs the injected loader under the
 * busy bar, and AppSyncResult then opens View_Menu or reports the failure.
 */
#include "ui/shell/View_Login.h"

#include "framework/net/ServerAnswer.h"
#include "framework/net/ServerManager.h"
#include "framework/net/TransferStatus.h"
#include "framework/scene/CommonManager.h"
#include "settings/Config_OVRA.h"
#include "ui/dialogs/FastInfo.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/shell/Identity.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

constexpr int kLongestLogin = 50;
constexpr Seconds kWelcomeTime{1};

QString StartingMessage() {
    return "Uruchamianie aplikacji"_pl;
}

// The direction is captured by value, so each of the two callbacks sets its own image before every
// progress value. They share one status instance, so the image follows whichever transfer reported
// last.
FloatMethod Indicate(bool download) {
    return [download](float progress) {
        DownloadUploadStatus::Instance()->SetImage(download);
        DownloadUploadStatus::Instance()->Actualize(progress);
    };
}

void ConnectTransferIndicator() {
    ServerManager::Instance()->defaultProgSMStream = [](float progress) {
        DownloadUploadStatus::Instance()->Actualize(progress);
    };
    ServerManager::SetStatusMethods(Indicate(true), Indicate(false));
}

}  // namespace

View_Login::View_Login(const QString& deviceIdentifier, DataLoader loadData)
    : View({.qml = "Ovra/Ui/shell/LoginScreen.qml", .navigable = false, .whenHidden = LazyItem::WhenHidden::Released}),
      userID_("ID:" + deviceIdentifier),
      loadData_(std::move(loadData)) {}

void View_Login::OnAppStart() {
    const auto start = [this] {
        LoadBar::Run(StartingMessage());
        Enable();
    };
    // The bar is already running when Enable decides, which is why the sign-in branch there has to
    // stop it again.
    CommonManager::Schedule(this, start, Frames{1});
}

void View_Login::Enable() {
    // A user who has signed in before is not shown the screen: the start goes on under the busy bar.
    if (const auto identity = Identity::Stored(); identity && Identity::HasStoredName()) {
        // The identity is put in use before AppSync, so that it is in place when the loader runs.
        identity->Use();
        returning_ = true;
        AppSync();
        return;
    }
    View::Enable();
    LoadBar::Stop(StartingMessage());
    asking_ = true;
    emit changed();
}

void View_Login::LoginButton() {
    PopUpText::Create({.title = "Podaj login"_pl,
                       .placeholder = "Login..."_pl,
                       .onAccept = [this](const QString& login) { SendLogin(login); },
                       .characterLimit = kLongestLogin,
                       .trimmed = true});
}

void View_Login::Exit() {
    CommonManager::TurnOff();
}

void View_Login::SendLogin(const QString& login) {
    // Raised before the request, since LoginCallback lowers it: set afterwards, it would stay up
    // if the answer came within the call.
    waiting_ = true;
    emit changed();
    ServerManager::SendField(this, "login", login, ServerManager::MethodUrl("GetMyInfo"),
                             [this](bool success, const QString& answer) { LoginCallback(success, answer); });
}

void View_Login::LoginCallback(bool success, const QString& answer) {
    waiting_ = false;
    emit changed();

    // A failed request and an unreadable answer both leave this empty and end in LoginFailed, as
    // does a found user whose data gives no identity. Any other code shows the server's own
    // message and leaves the screen open for another try.
    const auto envelope = success ? ServerAnswer::Parse(answer) : std::nullopt;
    if (envelope && envelope->code != ServerAnswer::kFound) {
        Information::Create("Błąd bazy!"_pl, envelope->message);
    } else if (const auto identity = envelope ? Identity::FromJson(envelope->data) : std::nullopt) {
        identity->Store();
        identity->Use();
        FastInfo::Create("Witaj " + identity->name, Qt::white, kWelcomeTime);
        AppSync();
    } else {
        LoginFailed();
    }
}

void View_Login::LoginFailed() {
    // Enable shows the screen when either the identity or its name is missing, so an identity can
    // be stored here without a name. The app then starts with it under placeholder texts, and
    // Store is not called for them.
    if (auto identity = Identity::Stored()) {
        identity->login = "LOGIN";
        identity->name = "NAME";
        identity->Use();
        AppSync();
    } else {
        Information::Create("Błąd"_pl, "Nie udało się zalogować. Sprawdź połączenie i spróbuj ponownie."_pl, {},
                            InfoType::Error);
    }
}

void View_Login::AppSync() {
    // For a returning user the bar still runs from OnAppStart; after a sign-in Enable has stopped
    // it, so it is run again.
    LoadBar::Run(StartingMessage());
    // The data is read off the frame thread, so the busy bar is painted meanwhile.
    loadData_(this, [this](bool result) { AppSyncResult(result); });
    Disable();
}

void View_Login::AppSyncResult(bool result) {
    // A returning user's tap on the busy bar is where they know a module's tile to be.
    const std::optional<QPointF> tap = LoadBar::TakeTap();
    LoadBar::Stop(StartingMessage());
    if (!result) {
        Information::Create("Błąd"_pl, "Błąd ładowania aplikacji. Aplikacja uruchomi się ponownie."_pl,
                            Config_OVRA::ReloadScene);
        return;
    }
    Disable();
    // The menu has to be enabled before the tap is passed on, because TapWhenShown gives up at
    // once on an inactive menu.
    View_Menu::Instance()->Enable();
    if (tap && returning_) {
        View_Menu::Instance()->TapWhenShown(*tap);
    }
    emit started();
    ConnectTransferIndicator();
}

}  // namespace ovra
