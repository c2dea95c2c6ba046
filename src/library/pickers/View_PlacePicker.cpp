/*
 * Runs one folder or entry question at a time: `PickPlace` or `PickEntry` stores how to answer and
 * how to decline, then opens the shared picker page. A click, `Complete` or `Decline` ends it
 * through `Answer`, while `Close` only disables the picker.
 */
#include "library/pickers/View_PlacePicker.h"

namespace ovra {

View_PlacePicker::View_PlacePicker() : PickerView("Ovra/Library/pickers/PlacePickerPage.qml") {
    connect(&Container(), &GridContainer::containerChanged, this, &View_PlacePicker::folderChanged);
}

void View_PlacePicker::PickPlace(PlaceRequest request) {
    // Clears the button of the previous question, so a caller that wants one sets it after this
    // call.
    AdditionalButtonInitialize({}, {}, {});
    choose_ = request.callback;
    decline_ = [callback = request.callback] { callback(std::nullopt); };
    elementChoice_ = request.elementChoice;
    searchable_ = false;

    const auto onClick = [this](GridElement& cell) {
        // With `elementChoice_` a click is the answer; without it a click enters that folder, and
        // `Complete` answers with the folder on show.
        elementChoice_ ? AnswerWith(cell.GetID()) : Container().Change(cell.GetID());
    };
    Open(request.title,
         {.generator = [ofSymbols = request.pictogramsType](int folderID) { return ChildrenOf(folderID, ofSymbols); },
          .startID = request.startID,
          .onClick = onClick});
}

void View_PlacePicker::PickEntry(EntryRequest request) {
    AdditionalButtonInitialize({}, {}, {});
    decline_ = [callback = request.callback] { callback(nullptr); };
    elementChoice_ = searchable_ = true;

    const auto onClick = [this, callback = request.callback](GridElement& cell) {
        Answer([callback, entry = cell.Entry()] { callback(entry); });
    };
    Open(request.title, {.generator = [this, entries = request.entries](int /*folderID*/) { return Matching(entries); },
                         .onClick = onClick,
                         .cellTemplate = request.cellTemplate});
}

void View_PlacePicker::AdditionalButtonInitialize(const QString& icon, const QString& caption, VoidMethod method) {
    additionalIcon_ = icon;
    additionalCaption_ = caption;
    additionalMethod_ = std::move(method);
    emit additionalButtonChanged();
}

void View_PlacePicker::Complete() {
    AnswerWith(Container().GetCurrentID());
}

void View_PlacePicker::AdditionalButton() const {
    // Calls a copy, because the method may itself set up another button and so replace
    // `additionalMethod_` while it runs.
    if (const VoidMethod method = additionalMethod_) {
        method();
    }
}

void View_PlacePicker::AnswerWith(int id) {
    Answer([choose = choose_, id] { choose(id); });
}

}  // namespace ovra
