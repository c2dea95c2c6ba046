/*
 * Opens the editor for one element and copies the accepted look into it. Cancelling leaves the
 * element as it was.
 */
#include "communication/tileeditor/Controller_PictogramReferenceEditor.h"

namespace ovra {

void Controller_PictogramReferenceEditor::Enable(const ReferencePtr& reference) {
    Disable();
    // The callback holds its own ReferencePtr, so the element lives until the editor answers.
    view_ = View_PictogramReferenceEditor::Create(
        *reference, [this, reference](const ReferenceLook& look) { AcceptButton(*reference, look); });
}

void Controller_PictogramReferenceEditor::Disable() {
    if (view_) {
        view_->Cancel();
    }
}

void Controller_PictogramReferenceEditor::AcceptButton(PictogramReference& reference, const ReferenceLook& look) {
    // These are set before Rename so that its save includes them.
    reference.extraString = look.extraString;
    reference.bgColor = look.bgColor;
    reference.fontColor = look.fontColor;
    reference.visible = look.visible;
    // This is what saves the book.
    reference.Rename(look.name);
    emit accepted();
}

}  // namespace ovra
