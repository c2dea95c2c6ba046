/*
 * Runs the editing of one symbol beside the shared PictogramComposer, from opening to the close
 * event. Enable() hands the symbol to the grammar panel and to the composer; when the composer
 * reports back, PainterCallback() closes both and runs the event that EnableFromView() stored.
 * Dialogs and the picker answer later through callbacks wrapped in WhileAlive(); those for
 * synonyms and suggestions change the symbol and emit countsChanged(), so that QML reads the
 * counts again. A new picture or a copy is shown by closing and opening once more, which keeps the
 * stored event and folder.
 */
#include "library/editor/View_EditElement.h"

#include "data/Data.h"
#include "data/user/SymbolMarks.h"
#include "framework/scene/CommonManager.h"
#include "framework/text/TextFormat.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/editor/ImageEditor.h"
#include "settings/TextTranslationModule.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/grid/Pickers.h"

namespace ovra {
namespace {

constexpr double kRowsAtOnce = 6;
/// The white picture that the composer starts a symbol without one on.
constexpr int kBlankSide = 1000;

InitEntries AllSymbols() {
    InitEntries symbols;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        symbols.append(symbol);
    }
    return symbols;
}

}  // namespace

View_EditElement::View_EditElement()
    : View({.qml = "Ovra/Library/editor/EditorScreen.qml", .title = "Edycja piktogramu"_pl, .icon = "edit"}) {
    // The composer lies below the library and cannot name the editor; closing, it takes the editor with it.
    connect(PictogramComposer::Instance(), &PictogramComposer::closedWithEditor, this,
            &View_EditElement::DisableViewOnly);
}

PictogramComposer* View_EditElement::Composer() {
    return PictogramComposer::Instance();
}

// Leaves disableEvent_ and parentFolder_ as they are, so a reopening from GetCallback() or
// OpenCopyWhenIdle() still ends with the event of the first opening.
void View_EditElement::Enable(PictogramPtr symbol) {
    View::Enable();
    currentPictogram_ = std::move(symbol);
    grammar_.SetPictogram(currentPictogram_);
    emit symbolChanged();
    emit countsChanged();
    ImageEditor::SetImageFromComposer(currentPictogram_,
                                      WhileAlive(this, [this](bool written) { PainterCallback(written); }), kBlankSide,
                                      kBlankSide);
}

void View_EditElement::EnableFromView(PictogramPtr symbol, VoidMethod disableEvent, int parentFolder) {
    // Stored before Enable(), whose composer callback leads to RunDisableEvent().
    disableEvent_ = std::move(disableEvent);
    parentFolder_ = parentFolder;
    Enable(std::move(symbol));
}

// Does not run the close event; PainterCallback() and EnableDisableCallback() do that. Closing in
// order to reopen therefore does not tell the caller that editing has ended.
void View_EditElement::Disable() {
    DisableViewOnly();
    PictogramComposer::Clear();
    PictogramComposer::CloseComposerOnly();
}

void View_EditElement::DisableViewOnly() {
    View::Disable();
    grammar_.Disable();
}

// Ends the editing whether or not a picture was written. The screen closes before the event runs,
// so an editor that the event opens anew is not closed again by this call.
void View_EditElement::PainterCallback(bool /*written*/) {
    Disable();
    RunDisableEvent();
}

void View_EditElement::EnableDisableCallback() {
    RunDisableEvent();
}

void View_EditElement::RunDisableEvent() {
    // The member is emptied before the call, so a second run does nothing, and an event that calls
    // EnableFromView() can store its successor without having it wiped afterwards.
    if (const VoidMethod event = std::exchange(disableEvent_, {})) {
        event();
    }
}

int View_EditElement::SynonymsCount() const {
    return currentPictogram_ ? static_cast<int>(currentPictogram_->GetSynonyms().size()) : 0;
}

int View_EditElement::ConjugationsCount() const {
    return currentPictogram_ ? static_cast<int>(currentPictogram_->GetConjugations().Size()) : 0;
}

int View_EditElement::SuggestionsCount() const {
    return currentPictogram_ ? static_cast<int>(currentPictogram_->Suggestions.Size()) : 0;
}

void View_EditElement::AddSynonym() {
    if (!currentPictogram_) {
        return;
    }
    synonymList_ = ListController::Create("Synonimy"_pl, SynonymRows(),
                                          {.onAdd = WhileAlive(this, [this](ListController&) { AddSynonymCallback(); }),
                                           .searchEnabled = true,
                                           .elementsVisibleAtOnce = kRowsAtOnce,
                                           .emptyHint = "Nie ma jeszcze synonimów. Naciśnij „Dodaj”."_pl});
}

// Needs a current symbol; AddSynonym() and RefreshSynonymList() check for one first. A row keeps
// the text of its synonym and not its position, so it still deletes the right word after other
// rows have gone.
QList<ListRow> View_EditElement::SynonymRows() {
    QList<ListRow> rows;
    for (const QString& synonym : currentPictogram_->GetSynonyms()) {
        rows.append({.title = synonym, .onDelete = WhileAlive(this, [this, synonym](ListController&) {
                                           DeleteSynonymCallback(synonym);
                                       })});
    }
    return rows;
}

// The QPointer is null once the list has been destroyed, so a late answer skips the refresh.
void View_EditElement::RefreshSynonymList() {
    // The list lies open under the dialog that changed it.
    if (synonymList_ && currentPictogram_) {
        synonymList_->SetRows(SynonymRows());
    }
}

void View_EditElement::AddSynonymCallback() {
    // Captured when the dialog opens, so the word goes to this symbol even if the editor has moved
    // to another by the time it is accepted.
    const PictogramPtr symbol = currentPictogram_;
    const auto accept = WhileAlive(this, [this, symbol](const QString& synonym) {
        symbol->AddSynonym(synonym);
        emit countsChanged();
        RefreshSynonymList();
    });
    PopUpText::Create({.title = "Dodaj synonim."_pl, .placeholder = "Podaj synonim"_pl, .onAccept = accept});
}

void View_EditElement::DeleteSynonymCallback(const QString& synonym) {
    const PictogramPtr symbol = currentPictogram_;
    const QString question = Fill(TextTranslationModule::GetWord("Usunąć synonim: {0}?"_pl), {synonym});
    PopUpYesNo::Create(question, {}, WhileAlive(this, [this, symbol, synonym] {
                           symbol->RemoveSynonym(synonym);
                           emit countsChanged();
                           RefreshSynonymList();
                       }));
}

void View_EditElement::AddSugestions() {
    if (!currentPictogram_) {
        return;
    }
    PickRequest request{.categories = {{AllSymbols(), "Piktogramy"_pl, ColorsController::kPictogramColor}},
                        .callback = WhileAlive(
                            this, [this](const std::optional<QList<int>>& result) { NewSuggestionsCallback(result); }),
                        .multiselect = true,
                        .title = "Wybierz piktogram"_pl,
                        .catalogMode = true,
                        .addCatalogs = false};
    // The present suggestions start out as chosen, because the answer replaces the whole set:
    // whatever is missing from it is dropped.
    request.alreadyChoosen = currentPictogram_->Suggestions.Keys();
    SymbolPicker::Instance()->Pick(std::move(request));
}

// A missing result means that the picker was declined and changes nothing; an empty list is an
// answer and clears the suggestions.
void View_EditElement::NewSuggestionsCallback(const std::optional<QList<int>>& result) {
    if (!result || !currentPictogram_) {
        return;
    }
    Pictogram& symbol = *currentPictogram_;
    OrderedMap<int, int> suggestions;
    for (const int id : *result) {
        // The picker can return an id twice, as a second tap appends it again, and it also offers
        // the symbol itself.
        if (id != symbol.id && !suggestions.Contains(id)) {
            // A kept suggestion retains its value and a new one starts at 1: with {5: 3, 7: 2}
            // stored and 7 and 9 chosen, the result is {7: 2, 9: 1}. The old table is read here,
            // so it can only be replaced after the loop.
            suggestions.Add(id, symbol.Suggestions.Value(id, 1));
        }
    }
    symbol.Suggestions = std::move(suggestions);
    SymbolMarks::SaveSuggestions();
    emit countsChanged();
}

void View_EditElement::ShowParents() {
    if (currentPictogram_) {
        ShowRelatives("Rodzice"_pl, currentPictogram_->Parents);
    }
}

void View_EditElement::ShowChildrens() {
    if (currentPictogram_) {
        ShowRelatives("Dzieci"_pl, currentPictogram_->Children);
    }
}

void View_EditElement::ShowRelatives(const QString& title, const QList<int>& ids) {
    QList<ListRow> rows;
    for (const int id : ids) {
        // An id without a symbol gets no row, so the list can be shorter than ids.
        if (const PictogramPtr symbol = Data::GetPictogram(id)) {
            rows.append({.title = symbol->GetName(), .pictogramID = id});
        }
    }
    ListController::Create(
        title, rows, {.searchEnabled = true, .elementsVisibleAtOnce = kRowsAtOnce, .emptyHint = "Brak elementów."_pl});
}

void View_EditElement::EditDuplicate() {
    if (!currentPictogram_) {
        return;
    }
    if (!currentPictogram_->HasChildren()) {
        Duplicate(true, false);
        return;
    }
    // The first callback answers no and the second yes, the order that DeleteSynonymCallback()
    // relies on too, so only a yes copies the content.
    PopUpYesNo::Create("Skopiować z zawartością?"_pl, WhileAlive(this, [this] { Duplicate(false, true); }),
                       WhileAlive(this, [this] { Duplicate(true, true); }));
}

void View_EditElement::Duplicate(bool withChildren, bool withContentName) {
    const PictogramPtr symbol = currentPictogram_;
    if (!symbol) {
        return;
    }
    const int copyID = symbol->DuplicatePictogram(parentFolder_, withChildren, true);
    if (!Data::GetPictogram(copyID)) {
        // The folder that would receive it lies inside the symbol itself.
        Information::Create("Uwaga!"_pl, "Nie można skopiować piktogramu do jego własnego wnętrza."_pl, {},
                            InfoType::Warning);
        return;
    }
    // A symbol called "kot" becomes "Nowy kot"; withContentName decides whether the first word is
    // translated.
    const QString prefix = withContentName ? TextTranslationModule::GetWord("Nowy"_pl) + ' ' : QStringLiteral("Nowy ");
    OpenCopyWhenIdle(copyID, prefix + symbol->GetName());
}

void View_EditElement::OpenCopyWhenIdle(int copyID, const QString& name) {
    // The copy's picture files are written under the busy bar; the composer must open on them once they are there.
    CommonManager::ScheduleWhile(this, [this, copyID, name] {
        // True asks for another call, so this polls until the busy bar is gone; false ends it.
        if (LoadBar::IsActive()) {
            return true;
        }
        // Looked up by id only now, since the copy may have been removed during the wait.
        if (const PictogramPtr copy = Data::GetPictogram(copyID)) {
            copy->SetName(name);
            Data::Save();
            Disable();
            Enable(copy);
        }
        return false;
    });
}

void View_EditElement::EnableEditor() {
    if (!IsOwn()) {
        Information::Create("Uwaga!"_pl, "Nie można edytować piktogramu."_pl);
        return;
    }
    if (grammar_.IsOpen()) {
        grammar_.Disable();
    } else {
        grammar_.Enable();
    }
}

void View_EditElement::GetFromCamera() {
    if (IsOwn()) {
        ImageEditor::SetImageFromCamera(currentPictogram_,
                                        WhileAlive(this, [this](bool success) { GetCallback(success); }));
    }
}

void View_EditElement::GetFromGallery() {
    if (IsOwn()) {
        ImageEditor::SetImageFromGallery(currentPictogram_,
                                         WhileAlive(this, [this](bool success) { GetCallback(success); }), false);
    }
}

// After a new picture the editor is reopened on the same symbol, so that the composer starts from
// that picture. A failure leaves the screen as it stands.
void View_EditElement::GetCallback(bool success) {
    if (success && currentPictogram_) {
        const PictogramPtr symbol = currentPictogram_;
        Disable();
        Enable(symbol);
    }
}

}  // namespace ovra
