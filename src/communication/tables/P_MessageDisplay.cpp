/*
 * Shows and hides the enlarged sentence, which holds the left menu's return method while it is
 * open.
 */
#include "communication/tables/P_MessageDisplay.h"

#include "ui/controls/UiSounds.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

P_MessageDisplay::P_MessageDisplay() : SubView("Ovra/Communication/tables/EnlargedSentence.qml") {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, &P_MessageDisplay::Disable);
}

void P_MessageDisplay::Enable() {
    SubView::Enable();
    View_LeftMenu::Instance()->SetReturnMethod([this] { Disable(); }, this);
}

void P_MessageDisplay::Disable() {
    // Going home calls this even when the view is hidden; without the test it would silence speech
    // then too.
    if (IsActive()) {
        SubView::Disable();
        View_LeftMenu::Instance()->ReleaseReturnMethod(this);
        UiSounds::Silence();
    }
}

}  // namespace ovra
