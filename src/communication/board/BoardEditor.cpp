/*
 * Keeps an ordered list of selected reference ids and applies the user's edits to the current
 * book, within the folder the grid shows. Most public operations only open a picker or a question.
 * The callback then runs the private method that changes the book, so it works on the selection as
 * it stands at that moment. Moving, inserting and deleting end in Finish, while adding clears the
 * selection and goes to the last page.
 */
#include "communication/board/BoardEditor.h"

#include "communication/tileeditor/Controller_PictogramReferenceEditor.h"
#include "data/Data.h"
#include "data/views/ReferenceWalks.h"
#include "framework/text/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/grid/Pickers.h"

namespace ovra {
namespace {

void Warn(const QString& message) {
    Information::Create("Uwaga!"_pl, message, {}, InfoType::Warning);
}

// An id for which no pictogram is found counts as no catalog.
bool IsCatalog(int symbolID) {
    const PictogramPtr symbol = Data::GetPictogram(symbolID);
    return symbol && symbol->HasChildren();
}

}  // namespace

BoardEditor::BoardEditor(GridContainer& grid, QObject* parent) : QObject(parent), grid_(grid) {}

void BoardEditor::Toggle(int referenceID) {
    // The change is made on a copy because Select compares the new list with selected_ and ignores
    // an equal one. With 4 and 7 selected, toggling 4 gives 7 alone, and toggling it again gives
    // 7, 4.
    QList<int> selection = selected_;
    if (!selection.removeOne(referenceID)) {
        selection.append(referenceID);
    }
    Select(selection);
}

void BoardEditor::SelectAllReferences() {
    QList<int> selection = selected_;
    for (const EntryPtr& entry : grid_.InitList()) {
        if (!selection.contains(entry->GetID())) {
            selection.append(entry->GetID());
        }
    }
    // If the loop added nothing, everything in the grid was selected already, and the same button
    // then clears the selection.
    Select(selection == selected_ ? QList<int>() : selection);
}

void BoardEditor::AddNewReference() {
    InitEntries symbols;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        symbols.append(symbol);
    }
    SymbolPicker::Instance()->Pick(
        {.categories = {{symbols, "Piktogramy"_pl, ColorsController::kPictogramColor}},
         .callback = [this](const std::optional<QList<int>>& ids) { AddSymbols(ids.value_or(QList<int>())); },
         .multiselect = true,
         .title = "Wybierz piktogram"_pl,
         .catalogMode = true});
}

void BoardEditor::ReferencesMove() {
    if (!RequireSelection()) {
        return;
    }
    const auto move = [this](std::optional<int> targetID) {
        // Without a target, both the book and the selection stay as they were.
        if (targetID) {
            MoveTo(*targetID);
        }
    };
    PlacePicker::Instance()->PickPlace({.title = "Przenieś element do:"_pl, .callback = move});
}

void BoardEditor::ReferencesReplace() {
    const auto insert = [this](std::optional<int> referenceID) {
        if (referenceID) {
            InsertBefore(*referenceID);
        }
    };
    PlacePicker::Instance()->PickPlace({.title = "Wstaw element przed: (wybierz element)"_pl,
                                        .callback = insert,
                                        .startID = grid_.GetCurrentID(),
                                        .elementChoice = true});
}

void BoardEditor::ReferencesDelete() {
    if (RequireSelection()) {
        // The three word forms are those Polish needs after a number: 1 element, 2 elementy, 5
        // elementów.
        const QString title = TextTranslationModule::GetCounted("Usunąć {0} {0:element|elementy|elementów}?"_pl,
                                                                {QString::number(SelectedCount())});
        PopUpYesNo::Create(title, {}, [this] { Delete(); });
    }
}

void BoardEditor::RenameElements() {
    if (selected_.size() != 1) {
        Information::Create("Uwaga"_pl, "Do edycji zaznacz jedną komendę"_pl, {}, InfoType::Warning);
    } else if (const ReferencePtr reference = Data::GetCurrentView()->GetReference(selected_.first())) {
        Controller_PictogramReferenceEditor::Instance()->Enable(reference);
    }
}

void BoardEditor::Finish() {
    // Select redraws cells only when the selection differs, so the changed folder needs the
    // Refresh that follows.
    ClearSelection();
    grid_.Refresh();
}

bool BoardEditor::RequireSelection() const {
    if (selected_.isEmpty()) {
        Warn("Najpierw zaznacz dowolny element."_pl);
    }
    return !selected_.isEmpty();
}

void BoardEditor::Select(QList<int> referenceIDs) {
    // Setting an equal list, order included, causes neither a redraw nor a signal. The new list
    // must be stored first, since listeners read it back through SelectedReferences or the
    // selectedCount property.
    if (referenceIDs != selected_) {
        selected_ = std::move(referenceIDs);
        grid_.RefreshCells();
        emit selectionChanged();
    }
}

void BoardEditor::AddSymbols(const QList<int>& symbolIDs) {
    // One catalog in the batch is enough to ask, and the answer then applies to the whole batch.
    // The last callback is the yes answer, as in ReferencesDelete.
    if (std::ranges::any_of(symbolIDs, IsCatalog)) {
        PopUpYesNo::Create(
            "Dodać piktogramy wraz z zawartością?"_pl, [this, symbolIDs] { Add(symbolIDs, false); },
            [this, symbolIDs] { Add(symbolIDs, true); });
    } else if (!symbolIDs.isEmpty()) {
        Add(symbolIDs, true);
    }
}

void BoardEditor::Add(const QList<int>& symbolIDs, bool withContent) {
    for (const int id : symbolIDs) {
        // Ids without a pictogram are passed over and the rest are still added.
        if (const PictogramPtr symbol = Data::GetPictogram(id)) {
            Data::GetCurrentView()->AddChild(grid_.GetCurrentID(), *symbol, withContent);
        }
    }
    ClearSelection();
    grid_.LastPage();
}

void BoardEditor::MoveTo(int targetID) {
    const ViewPtr book = Data::GetCurrentView();
    bool skipped = false;
    for (const int id : std::as_const(selected_)) {
        // Inside itself, a folder could no longer be reached from the root.
        if (Subtrees(book->References(), {id}).contains(targetID)) {
            skipped = true;
        } else {
            book->MoveChild(grid_.GetCurrentID(), targetID, id);
        }
    }
    if (skipped) {
        Warn("Pominięto przeniesienie niektórych elementów."_pl);
    }
    Finish();
}

void BoardEditor::InsertBefore(int referenceID) {
    // Elements are handled in the order they were selected: with 5, 2 selected and 9 chosen,
    // ChangePosition runs for 5 and then for 2, both times with 9 as the target.
    for (const int id : std::as_const(selected_)) {
        Data::GetCurrentView()->ChangePosition(grid_.GetCurrentID(), id, referenceID);
    }
    Finish();
}

void BoardEditor::Delete() {
    // The selection must stay unchanged while it is walked, so it is cleared only afterwards, in
    // Finish.
    for (const int id : std::as_const(selected_)) {
        Data::GetCurrentView()->RemoveChild(grid_.GetCurrentID(), id);
    }
    Finish();
}

}  // namespace ovra
