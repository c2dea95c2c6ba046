/*
 * Shows a symbol in one shared popup and reads its name aloud. `Enable` and `Enlarge` both lead to
 * `Show`, which also makes the return button close the popup; `Disable` takes that back.
 */
#include "communication/board/View_OneElement.h"

#include "communication/sentence/SentenceController.h"
#include "communication/speech/SpeakerController.h"
#include "data/Data.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

View_OneElement::View_OneElement() : SubView("Ovra/Communication/board/EnlargedSymbol.qml", Layer::Popup) {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, &View_OneElement::Disable);
}

// A null symbol changes nothing, so a popup that is already open stays.
void View_OneElement::Enable(const PictogramPtr& symbol) {
    if (symbol) {
        Instance()->Show(symbol);
    }
}

void View_OneElement::Enlarge(int symbolID) {
    Enable(Data::GetPictogram(symbolID));
}

void View_OneElement::Disable() {
    SubView::Disable();
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
    currentPictogram_.reset();
    emit changed();
}

void View_OneElement::AddToExpression() {
    if (currentPictogram_) {
        // Has to come before `Disable`, which lets go of the symbol.
        SentenceController::Instance()->AddToBar(currentPictogram_);
    }
    Disable();
}

void View_OneElement::Show(const PictogramPtr& symbol) {
    // Set before the signal and before the popup opens, so that QML finds the new symbol.
    currentPictogram_ = symbol;
    emit changed();
    SubView::Enable();
    View_LeftMenu::Instance()->SetReturnMethod([this] { Disable(); }, this);
    SpeakerController::Read(symbol->GetName(), true);
}

}  // namespace ovra
