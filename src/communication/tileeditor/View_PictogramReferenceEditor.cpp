/*
 * Edits a copy of an element's look in a popup. The constructor copies the element's values into
 * fields that QML changes, Preview builds a throwaway entry from them, and AcceptButton hands them
 * to the callback as one ReferenceLook. The element itself is never written here.
 */
#include "communication/tileeditor/View_PictogramReferenceEditor.h"

#include "settings/TextTranslationModule.h"
#include "ui/colours/ColorsController.h"
#include "ui/grid/CellLook.h"

namespace ovra {

View_PictogramReferenceEditor* View_PictogramReferenceEditor::Create(const PictogramReference& reference,
                                                                     AcceptMethod onAccept) {
    View_PictogramReferenceEditor* view = new Shielded<View_PictogramReferenceEditor>(reference, std::move(onAccept));
    view->Open("Ovra/Communication/tileeditor/ReferenceEditor.qml", Layer::Popup);
    // The back action takes the same way out as Cancel, which finishes without calling onAccept_.
    view->TakeBackSlot([view] { view->Cancel(); });
    return view;
}

View_PictogramReferenceEditor::View_PictogramReferenceEditor(const PictogramReference& reference, AcceptMethod onAccept)
    : Dialog(TextTranslationModule::GetWord("Wygląd elementu"_pl)),
      pictogramID_(reference.pictogramID),
      children_(reference.Children),
      name_(reference.GetName()),
      extraString_(reference.extraString),
      currentFontColorID_(reference.fontColor),
      currentBackgroundColorID_(reference.bgColor),
      visible_(reference.visible),
      onAccept_(std::move(onAccept)) {}

void View_PictogramReferenceEditor::AcceptButton() {
    const ReferenceLook look{.name = name_,
                             .extraString = extraString_,
                             .fontColor = currentFontColorID_,
                             .bgColor = currentBackgroundColorID_,
                             .visible = visible_};
    // The look is captured by value, so the callback does not depend on this method's locals.
    Finish([this, look] { onAccept_(look); }, Closing::Quietly);
}

QList<QColor> View_PictogramReferenceEditor::Palette() {
    return ColorsController::Palette();
}

QVariant View_PictogramReferenceEditor::Preview() const {
    // An id outside the palette leaves the preview its default colour. With 10 colours, 0 to 9
    // pass, while -1 and 10 do not.
    const auto inPalette = [](int id) { return id >= 0 && id < Palette().size(); };

    // It belongs to no book, so nothing is saved.
    const auto preview = std::make_shared<PictogramReference>(0, pictogramID_, nullptr);
    preview->Children = children_;
    preview->renamed = name_;
    if (inPalette(currentFontColorID_)) {
        preview->fontColor = currentFontColorID_;
    }
    if (inPalette(currentBackgroundColorID_)) {
        preview->bgColor = currentBackgroundColorID_;
    }
    // QML gets the base pointer type, EntryPtr, because a QVariant keeps the exact type it was
    // given.
    return QVariant::fromValue<EntryPtr>(preview);
}

}  // namespace ovra
