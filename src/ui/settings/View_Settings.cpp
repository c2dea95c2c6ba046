#include "ui/settings/View_Settings.h"

#include "framework/scene/CommonManager.h"
#include "platform/Shielded.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

/// After the modules that the user came for.
constexpr int kHomeOrder = 100;

const QStringList kModuleSwitches{"displayDatabaseInMenu",  "displayBookInMenu",  "displayPassportInMenu",
                                  "displayResourcesInMenu", "displayGamesInMenu", "displayTasksInMenu"};

}  // namespace

View_Settings::View_Settings()
    : View({.qml = "Ovra/Ui/settings/SettingsScreen.qml", .title = "Ustawienia"_pl, .icon = "settings"}),
      panel_(new Shielded<SettingsPanel>) {
    // As a child it outlives the screen's item, whose bindings read it.
    panel_->setParent(this);
    View_Menu::Instance()->Register(*this, {.order = kHomeOrder, .guarded = true});
}

void View_Settings::OnAppStart() {
    // A frame later every component has registered its settings.
    CommonManager::Schedule(
        this, [this] { panel_->Build(); }, Frames{1});
}

void View_Settings::Enable() {
    panel_->Open();
    for (const QString& name : kModuleSwitches) {
        panel_->SetActiveMenuElement(name, View_Menu::Instance()->HasModuleShownBy(name));
    }
    View::Enable();
}

void View_Settings::Disable() {
    View::Disable();
    panel_->SaveAndClose();
}

void View_Settings::Accept() {
    Disable();
    View_Menu::Instance()->Enable();
}

void View_Settings::Decline() {
    panel_->Cancel();
    Accept();
}

}  // namespace ovra
