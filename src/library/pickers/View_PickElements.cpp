/*
 * Lets the user collect entries from a grid and returns their ids to the caller. Pick() stores the
 * request, and the grid's generator and click handler read it from this object whenever they run,
 * so request_, currentCategory_ and the search text decide what is shown. Taps and newly added
 * symbols gather in chosen_. Complete() answers with the ids and Decline() without a list;
 * Answer() then closes the picker unless the callback has opened it anew, and Disable() empties
 * the choice and the request.
 */
#include "library/pickers/View_PickElements.h"

#include "data/Data.h"
#include "imaging/editor/ImageEditor.h"
#include "library/book/DrawnSymbol.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/offscreen/RenderCanvas.h"

namespace ovra {
namespace {

constexpr int kStripPictureHeight = 150;

template <typename Table>
InitEntries AllOf(const Table& table) {
    InitEntries entries;
    for (const auto& [id, entry] : table) {
        entries.append(entry);
    }
    return entries;
}

// An empty choice is answered at once with a null picture, and nothing is rendered.
void RenderStrip(QObject* owner, const QVariantList& entries, const Texture2DMethod& callback) {
    if (entries.isEmpty()) {
        callback({});
        return;
    }
    RenderCanvas::Render(owner, "Ovra/Library/pickers/StripPicture.qml", {{"entries", entries}},
                         {.height = kStripPictureHeight, .background = QColor::fromRgbF(0.5F, 0.5F, 0.5F)}, callback);
}

}  // namespace

View_PickElements::View_PickElements() : PickerView("Ovra/Library/pickers/SymbolPickerPage.qml") {}

void View_PickElements::Pick(PickRequest request) {
    request_ = std::move(request);
    textureCallback_ = {};
    // Several groups get a joint tab in front: groups of 3 and 5 entries give one of 8 at index 0,
    // which is the tab shown first. An entry that is in both groups appears there twice.
    if (request_.categories.size() > 1) {
        PickerCategory all{.name = "Wszystkie"_pl, .activeColor = ColorsController::kPictogramColor};
        for (const PickerCategory& category : std::as_const(request_.categories)) {
            all.myGroup += category.myGroup;
        }
        request_.categories.prepend(all);
    }
    currentCategory_ = 0;
    emit categoryChanged();

    chosen_.clear();
    for (const int id : std::as_const(request_.alreadyChoosen)) {
        // Ids without a symbol are left out of the choice.
        if (const PictogramPtr symbol = Data::GetPictogram(id)) {
            chosen_.append(symbol);
        }
    }
    emit chosenChanged();

    // Only where a tap opens a folder does it look like one.
    Open(request_.title,
         {.generator = [this](int folderID) { return EntriesOf(folderID); },
          .rows = 3,
          .cols = 3,
          .onClick = [this](GridElement& cell) { OnElementClick(EntryPtr(cell.Entry())); },
          .cellTemplate = {.rules = {.respectHierarchy = request_.catalogMode}}},
         request_.titleValues);
}

void View_PickElements::Complete() {
    QList<int> ids;
    std::ranges::transform(std::as_const(chosen_), std::back_inserter(ids), &IInitData::GetID);
    // Copies, since the callback may open the picker anew.
    Answer([this, ids, callback = request_.callback, entries = Chosen(), onPicture = textureCallback_] {
        if (callback) {
            callback(ids);
        }
        if (onPicture) {
            RenderStrip(this, entries, onPicture);
        }
    });
}

// std::nullopt lets the caller tell a refusal from a Complete() with nothing chosen, which gives
// an empty list.
void View_PickElements::Decline() {
    Answer([callback = request_.callback] {
        if (callback) {
            callback(std::nullopt);
        }
    });
}

// Answer() comes here after the callback, but going home comes here directly, and then the caller
// gets no answer at all. Resetting the request also lets go of its callbacks.
void View_PickElements::Disable() {
    PickerView::Disable();
    ClearChosen();
    request_ = {};
}

void View_PickElements::SwitchCategory(int index) {
    if (std::exchange(currentCategory_, index) != index) {
        emit categoryChanged();
        // The same setup will do, since its generator reads currentCategory_ anew.
        Container().Init(Container().Setup());
    }
}

void View_PickElements::DeleteElement(int index) {
    chosen_.removeAt(index);
    emit chosenChanged();
}

void View_PickElements::ClearChosen() {
    chosen_.clear();
    emit chosenChanged();
}

// With multiselect and a limit of 3, a fourth tap is ignored. Entries are not compared, so tapping
// one twice lists it twice.
void View_PickElements::AddPictogramToTopBar(const EntryPtr& entry) {
    if (request_.maxPictogramNumbers != PickRequest::kNoLimit && chosen_.size() >= request_.maxPictogramNumbers) {
        return;
    }
    if (!request_.multiselect) {
        chosen_.clear();
    }
    chosen_.append(entry);
    emit chosenChanged();
}

void View_PickElements::AddFromGallery() {
    AddOwn(false);
}

void View_PickElements::AddFromCamera() {
    AddOwn(true);
}

void View_PickElements::AddFromDrawing() {
    DrawNewSymbol(this, Container().GetCurrentID(),
                  [this](int symbolID, const QString& name) { AddOwnCallback(symbolID, name, true); }, {});
}

void View_PickElements::AddTest() {
    const PictogramPtr symbol = Data::GetPictogram(Data::AddPictogram(Container().GetCurrentID()));
    if (!symbol) {
        return;
    }
    symbol->SetName("Testowy");
    Data::Save();
    AddPictogramToTopBar(symbol);
    Container().Refresh();
}

// The symbol is created only once a name is accepted, so a cancelled dialog leaves nothing behind.
// It has to exist before the picture is fetched, because ImageEditor works on it; if that fails,
// AddOwnCallback() removes it again.
void View_PickElements::AddOwn(bool fromCamera) {
    const auto named = WhileAlive(this, [this, fromCamera](const QString& name) {
        const int id = Data::AddPictogram(Container().GetCurrentID());
        const PictogramPtr symbol = Data::GetPictogram(id);
        if (!symbol) {
            return;
        }
        symbol->SetName(name);
        Data::Save();
        const BoolMethod written =
            WhileAlive(this, [this, id, name](bool success) { AddOwnCallback(id, name, success); });
        if (fromCamera) {
            ImageEditor::SetImageFromCamera(symbol, written);
        } else {
            ImageEditor::SetImageFromGallery(symbol, written, false);
        }
    });
    PopUpText::Create({.title = "Dodaj nowy piktogram"_pl, .placeholder = "Podaj nazwę..."_pl, .onAccept = named});
}

void View_PickElements::AddOwnCallback(int symbolID, const QString& name, bool success) {
    const PictogramPtr symbol = Data::GetPictogram(symbolID);
    if (!success) {
        // A symbol whose picture could not be written is not worth keeping.
        if (symbol) {
            Data::RemovePictogram(symbolID);
        }
        return;
    }
    emit pictogramAdded(name);
    // The camera or gallery may answer after the picker has closed. The symbol is then kept and
    // announced, but not added to the choice.
    if (symbol && IsActive()) {
        AddPictogramToTopBar(symbol);
        Container().Refresh();
    }
}

// Without catalogMode the folder is ignored and the current tab's group is filtered. In
// catalogMode an empty search shows the open folder, while a search text goes through all symbols,
// or all references of the current book, wherever they lie.
InitEntries View_PickElements::EntriesOf(int folderID) const {
    if (!request_.catalogMode) {
        // For an index without a category, value() gives an empty one, and so an empty grid.
        InitEntries entries = Matching(request_.categories.value(currentCategory_).myGroup);
        entries.removeIf([this](const EntryPtr& entry) { return !request_.showMainCatalog && entry->GetID() == 0; });
        return entries;
    }
    if (SearchText().isEmpty()) {
        return ChildrenOf(folderID, request_.pictogramMode);
    }
    if (request_.pictogramMode) {
        return Matching(AllOf(Data::Pictograms()));
    }
    const ViewPtr book = Data::GetCurrentView();
    return book ? Matching(AllOf(book->References())) : InitEntries();
}

void View_PickElements::OnElementClick(const EntryPtr& entry) {
    // A folder without children counts as a plain entry, so a tap chooses it. With addCatalogs a
    // filled folder is both opened and chosen.
    const bool isFolder = request_.catalogMode && !entry->GetChildrenInits(false).isEmpty();
    if (isFolder) {
        // The search would go on hiding what the folder holds.
        Search({});
        Container().Change(entry->GetID());
    }
    if (!isFolder || request_.addCatalogs) {
        AddPictogramToTopBar(entry);
    }
}

// The count is the size of the whole group, whatever the search text hides.
QVariantList View_PickElements::Tabs() const {
    QVariantList tabs;
    for (const PickerCategory& category : request_.categories) {
        tabs.append(
            QVariantMap{{"name", category.name}, {"count", category.myGroup.size()}, {"color", category.activeColor}});
    }
    return tabs;
}

QVariantList View_PickElements::Chosen() const {
    QVariantList entries;
    for (const EntryPtr& entry : chosen_) {
        entries.append(QVariant::fromValue(entry));
    }
    return entries;
}

}  // namespace ovra
