/*
 * Joins the grid of the current book to the sentence bar, speech, suggestions and edit mode.
 * `Initialize` hands the grid a setup whose callbacks lead back here: `OnElementClick` for a tap
 * and `AdjustTile` for the look of a tile. `OnGridChanged` follows the grid from folder to folder.
 * Edit mode changes what a tap does, so most handlers ask for it first. Pair counts gather while
 * the board is in use and are flushed in `Disable`.
 */
#include "communication/board/View_Main.h"

#include "communication/board/BoardMenu.h"
#include "communication/board/BoardTaps.h"
#include "communication/board/View_OneElement.h"
#include "communication/sentence/SentenceController.h"
#include "communication/sentence/SuggestionsController.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "communication/speech/SpeakerController.h"
#include "communication/tileeditor/Controller_PictogramReferenceEditor.h"
#include "data/Data.h"
#include "platform/Preferences.h"
#include "settings/UserConfig.h"
#include "ui/dialogs/Information.h"

namespace ovra {
namespace {

constexpr auto kSentenceBarKey = "topBarVisible";

// Without a reference, or with one that has no symbol, the suggestions already shown stay.
void SuggestAfter(const ReferencePtr& reference) {
    if (const PictogramPtr symbol = reference ? reference->GetPictogram() : nullptr) {
        SuggestionsController::Instance()->Reload(symbol->Suggestions);
    }
}

}  // namespace

View_Main::View_Main()
    : ViewContainer({.qml = "Ovra/Communication/board/BoardScreen.qml",
                     .title = "Książka komunikacyjna"_pl,
                     .icon = "book",
                     .editable = true,
                     .whenHidden = LazyItem::WhenHidden::Kept}) {
    GridContainer* grid = &Container();
    connect(grid, &GridContainer::containerChanged, this, &View_Main::OnGridChanged);
    connect(grid, &GridContainer::wentBack, &editor_, &BoardEditor::ClearSelection);
    connect(grid, &GridContainer::checkmarkClicked, this, [this](GridElement* cell) { editor_.Toggle(cell->GetID()); });
    connect(grid, &GridContainer::cellHeld, this, [](const GridElement* cell) { cell->Enlarge(); });
    connect(Controller_PictogramReferenceEditor::Instance(), &Controller_PictogramReferenceEditor::accepted, &editor_,
            &BoardEditor::Finish);
    connect(&books_, &BookSwitcher::bookChanged, this, &View_Main::Initialize);
    // Leaving and entering again closes whatever still hangs on the deleted book, and ends at the
    // root of the book that is current by then.
    connect(&books_.Lists(), &BookLists::bookDeleted, this, [this] {
        Disable();
        Enable();
    });
    AddBoardMenu(*this);
}

void View_Main::Enable() {
    ViewContainer::Enable();
    SuggestionsController::Instance()->Clear();
    // This also builds the grid, since `SetSentenceBarVisible` ends in `Initialize`. A bar that
    // was never switched counts as visible.
    SetSentenceBarVisible(Preferences::GetInt(kSentenceBarKey, 1) == 1);
}

void View_Main::Disable() {
    Controller_PictogramReferenceEditor::Instance()->Disable();
    AdditionalContMW::Instance()->Disable();
    AdditionalContMW::Instance()->Close(false);
    // `Close` would not be enough: when the board is left in edit mode, the cascade is already
    // closed but waits for `Return`.
    cascade_.Forget();
    editor_.ClearSelection();
    View_OneElement::Instance()->Disable();
    suggestionsSave_.Flush();
    ViewContainer::Disable();
}

void View_Main::EditMode() {
    // The bar keeps its edit button while the search has the display.
    if (!IsActive()) {
        return;
    }
    // The mode flips first, because the branch below goes by the new one. Entering edit mode puts
    // the side book and the cascade away with `true`, and leaving it calls `Return` on both.
    SetEditMode(!InEditMode());
    if (InEditMode()) {
        AdditionalContMW::Instance()->Close(true);
        cascade_.Close(true);
    } else {
        AdditionalContMW::Instance()->Return();
        cascade_.Return();
    }
    editor_.Finish();
    ViewContainer::EditMode();
}

void View_Main::Initialize() {
    // Otherwise the first tap in the newly opened book would be counted as following the last tap
    // before it.
    taps_.ForgetLastSymbol();
    editor_.ClearSelection();
    Container().Init(SetupFor(Data::GetCurrentView()));
    if (!InEditMode()) {
        AdditionalContMW::Instance()->Enable();
    }
    // The strips come from the book that was current when they were built, so an open cascade has
    // to be built again. A closed one stays closed.
    if (cascade_.IsOpen()) {
        cascade_.Open();
    }
    books_.ActualizeTitles();
}

void View_Main::ShowHideSentenceBar() {
    // Both lines work from the old value, so the setting has to be written before the member
    // flips: a visible bar stores 0 and is then hidden.
    Preferences::SetInt(kSentenceBarKey, sentenceBarVisible_ ? 0 : 1);
    SetSentenceBarVisible(!sentenceBarVisible_);
    // From now on a tap would give nothing at all.
    if (!sentenceBarVisible_ && BoardTaps::IsReadingOff()) {
        Information::Create("Uwaga"_pl, "Czytanie symboli wyłączone w ustawieniach"_pl);
    }
}

QString View_Main::FolderName() const {
    const int folderID = Container().GetCurrentID();
    return Container().CheckRoot(folderID) ? QString() : Data::GetCurrentView()->GetName(folderID);
}

// The generator and the name getter each hold `book` itself, so a grid stays with the book it was
// set up for even after another becomes current. Only the next `Initialize` moves it on.
GridSetup View_Main::SetupFor(const ViewPtr& book) {
    GridSetup setup{
        .gridName = "mainView",
        .generator = [book](int folderID) { return book->ChangeCatalog(folderID); },
        .onClick = [this](GridElement& cell) { OnElementClick(cell); },
        .cellTemplate = {.rules = {.referenceHierarchy = true},
                         .holdable = true,
                         .adjust = [this](const GridElement& cell, CellLook& look) { AdjustTile(cell, look); }},
        .nameGetter = [book](int folderID) { return book->GetName(folderID); }};
    setup.FollowAccessMethod();
    return setup;
}

void View_Main::AdjustTile(const GridElement& cell, CellLook& look) const {
    const ReferencePtr reference = cell.EntryAs<PictogramReference>();
    look.selectMode = InEditMode();
    look.marked = editor_.SelectedReferences().contains(reference->id);
    look.hidden = !reference->visible;
    // Its place stays empty, so that the other words remain where the user has learnt to find them.
    look.blank = look.hidden && !InEditMode();
}

void View_Main::SetSentenceBarVisible(bool visible) {
    // The member is set before the signal, because QML reads the property again when the signal
    // comes.
    sentenceBarVisible_ = visible;
    SentenceController::Instance()->SetVisible(visible);
    emit sentenceBarVisibleChanged();
    Initialize();
}

// In edit mode each tile opens, even one without children. Otherwise a tile with children opens,
// and one without is a word for the sentence. A folder goes into the sentence as well only when
// `AddsFolders` says so.
void View_Main::OnElementClick(GridElement& cell) {
    const ReferencePtr tapped = cell.EntryAs<PictogramReference>();
    const bool opens = InEditMode() || !tapped->Children.isEmpty();
    if (opens) {
        editor_.ClearSelection();
        Container().Change(tapped->id);
    } else {
        cell.PulseAnimation();
    }
    // Reading comes before the return for edit mode, so a tile can be heard while the book is
    // being edited too.
    if (BoardTaps::IsSpoken(*tapped)) {
        SpeakerController::Read(tapped->GetName(), false);
    }
    if (InEditMode()) {
        return;
    }

    if (!opens || BoardTaps::AddsFolders()) {
        SentenceController::Instance()->AddToBar(tapped);
    }
    SuggestAfter(tapped);
    // Only words count towards pairs and statistics. A folder's tap is left out even when it was
    // added to the sentence.
    if (!opens) {
        taps_.CountPair(tapped->pictogramID);
        suggestionsSave_.MarkChanged();
        UserConfig::AddStatistic(tapped->pictogramID, PictogramStatistic::Sentence);
    }
}

void View_Main::OnGridChanged() {
    emit folderChanged();
    if (!InEditMode()) {
        SuggestAfter(Data::GetCurrentView()->GetReference(Container().GetCurrentID()));
    }
}

}  // namespace ovra
