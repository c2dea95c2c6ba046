/*
 * Switches between the panels of the community screen. A switch goes through `Clear`, which aborts
 * requests and disables the panels, and then through `Open`, which records the new kind and
 * enables its slot. `panel_` is the shared state, and `panelChanged` goes out only when it really
 * changes.
 */
#include "web/community/View_Resources.h"

#include <QJSEngine>

#include "framework/net/ServerManager.h"
#include "web/community/CommunityMethods.h"

namespace ovra {

View_Resources::View_Resources()
    : View({.qml = "Ovra/Web/community/CommunityScreen.qml", .title = "Społeczność"_pl, .icon = "community"}) {}

void View_Resources::Enable() {
    View::Enable();
    Open(LocalPanel);
}

void View_Resources::Disable() {
    View::Disable();
    Clear();
}

void View_Resources::Clear() {
    ServerManager::DisposeCollection(kCloudCollection);
    for (SubView* slot : {mailer, globalResources, localResources}) {
        if (slot) {
            slot->Disable();
        }
    }
    if (std::exchange(panel_, NoPanel) != NoPanel) {
        emit panelChanged();
    }
}

void View_Resources::EnableLocal() {
    Clear();
    Open(LocalPanel);
}

void View_Resources::EnableGlobal() {
    Clear();
    Open(GlobalPanel);
}

void View_Resources::EnableMailer() {
    Clear();
    Open(MailerPanel);
}

void View_Resources::EnableMailerImmidiately() {
    // The base method is called directly, as this class's own `Enable` would open the cloud space
    // first.
    View::Enable();
    EnableMailer();
}

void View_Resources::Open(PanelKind kind) {
    if (std::exchange(panel_, kind) != kind) {
        emit panelChanged();
    }
    // An unset slot still leaves its kind in `panel_`, so the tab changes with no panel to enable.
    if (SubView* slot = PanelOf(kind)) {
        slot->Enable();
    }
}

SubView* View_Resources::PanelOf(PanelKind kind) const {
    switch (kind) {
        case LocalPanel:
            return localResources;
        case GlobalPanel:
            return globalResources;
        case MailerPanel:
            return mailer;
        case NoPanel:
            break;
    }
    return nullptr;
}

View_Resources* CommunityForQml::create(QQmlEngine* /*engine*/, QJSEngine* /*script*/) {
    // Without this the QML engine would own the object its factory returned and delete it.
    QJSEngine::setObjectOwnership(View_Resources::Instance(), QJSEngine::CppOwnership);
    return View_Resources::Instance();
}

}  // namespace ovra
