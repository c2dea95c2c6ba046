/*
 * Shows the entries of one chosen book in a side grid, from which a click puts a symbol into the
 * sentence. The choice runs through two lists, categories and then books; picking a book stores
 * its id and calls Init, which fills the grid and shows it. Close hides the grid and can note that
 * Return should bring it back. The id in current_ links these steps: it is saved at each choice
 * and read again at start.
 */
#include "communication/sidebook/AdditionalContMW.h"

#include "communication/board/CategoryTitle.h"
#include "communication/sentence/SentenceController.h"
#include "communication/sentence/SuggestionsController.h"
#include "data/Data.h"
#include "framework/files/IO.h"
#include "platform/Profile.h"
#include "ui/dialogs/ListController.h"

namespace ovra {
namespace {

constexpr auto kViewKey = "viewName";

QString ConfPath() {
    return Profile::DataPath("Config/additionalContainer");
}

// Looks the book up at each call, so one deleted in the meantime gives an empty list instead of a
// stale one.
InitEntries EntriesOf(const QString& viewID) {
    const ViewPtr book = Data::GetView(viewID);
    return book ? book->GetInits(false) : InitEntries();
}

QString NameOf(const QString& viewID) {
    const ViewPtr book = Data::GetView(viewID);
    return book ? book->GetName() : QString();
}

void PutIntoSentence(GridElement& cell) {
    // A cell without a symbol ignores the click. AddToBar does not touch the suggestions, so they
    // are reloaded here.
    if (const PictogramPtr symbol = cell.Symbol()) {
        cell.PulseAnimation();
        SentenceController::Instance()->AddToBar(symbol);
        SuggestionsController::Instance()->Reload(symbol->Suggestions);
    }
}

}  // namespace

void AdditionalContMW::OnAppStart() {
    IO::LoadUserJson(ConfPath(), [this](const Json& json) {
        const Json& stored = json.at(kViewKey);
        // A choice that is no book's id is passed over, and kept aside before the next choice is written.
        if (!stored.is_string() && !stored.is_null()) {
            IO::KeepBeforeWriting(ConfPath());
        }
        // A stored value that yields no text leaves the id empty, which means no book is chosen.
        current_ = AsText(stored).value_or(QString());
        return true;
    });
}

void AdditionalContMW::OpenClose() {
    if (shown_) {
        // Closing by the button also forgets the book: the empty id is saved, and the next press
        // starts again at the categories.
        Close(false);
        SetCurrent({});
    } else {
        ChooseViewCategory();
    }
}

void AdditionalContMW::Close(bool remember) {
    // While hidden this does nothing, so a second Close leaves remember_ as the first one set it.
    if (shown_) {
        remember_ = remember;
        grid_.Clear();
        SetShown(false);
    }
}

void AdditionalContMW::Return() {
    // Reading the flag also resets it, so one Close(true) leads to one reopening at most.
    if (std::exchange(remember_, false)) {
        Init();
    }
}

void AdditionalContMW::SetCurrent(const QString& viewID) {
    current_ = viewID;
    IO::SaveJson(ConfPath(), {{kViewKey, current_}});
}

void AdditionalContMW::Refresh() {
    if (shown_) {
        grid_.Refresh();
    }
}

void AdditionalContMW::ChooseViewCategory() {
    QList<ListRow> rows;
    for (const QString& category : Data::GetViewsCategories()) {
        // The category is captured by value, because the click comes after this loop has ended.
        rows.append({.title = CategoryTitle(category),
                     .onClick = [this, category](ListController& /*list*/) { ChooseView(category); },
                     .closeAfterClick = true});
    }
    ListController::Create("Kategorie"_pl, std::move(rows), {.fillAll = true});
}

void AdditionalContMW::ChooseView(const QString& category) {
    QList<ListRow> rows;
    for (const QString& id : Data::GetCustomData().ViewsCategories().Value(category)) {
        const ViewPtr book = Data::GetView(id);
        // A category may still list the id of a book that cannot be found; it gets no row.
        if (!book) {
            continue;
        }
        const auto choose = [this, id](ListController& /*list*/) {
            // Has to precede Init, which reads the book from current_.
            SetCurrent(id);
            Init();
        };
        const PictogramPtr avatar = book->GetAvatar();
        rows.append({.title = book->GetName(),
                     .onClick = choose,
                     .closeAfterClick = true,
                     .pictogramID = avatar ? avatar->id : kNoSymbol});
    }
    ListController::Create(CategoryTitle(category), std::move(rows),
                           {.searchEnabled = true, .additional = [this] { ChooseViewCategory(); }});
}

void AdditionalContMW::Init() {
    if (!Data::ContainsView(current_)) {
        // The book may have been deleted while it was on show.
        Close(false);
        return;
    }
    GridSetup setup{.gridName = "mainViewAdditional",
                    .generator = [id = current_](int /*folderID*/) { return EntriesOf(id); },
                    .rows = 3,
                    .cols = 1,
                    .onClick = PutIntoSentence,
                    // The list is flat, so nothing in it opens like a folder.
                    .cellTemplate = {.rules = {.respectHierarchy = false}},
                    .style = PaginationStyle::scroll,
                    .nameGetter = [id = current_](int /*folderID*/) { return NameOf(id); }};
    // Disconnected before the grid is filled, so that a change reported during Init does not
    // replace the suggestions. It also keeps repeated calls from adding up connections, as Qt
    // would then run SuggestForFolder once for each.
    disconnect(&grid_, &GridContainer::containerChanged, this, nullptr);
    grid_.Init(std::move(setup));
    connect(&grid_, &GridContainer::containerChanged, this, &AdditionalContMW::SuggestForFolder);
    SetShown(true);
}

void AdditionalContMW::SetShown(bool shown) {
    if (std::exchange(shown_, shown) != shown) {
        emit shownChanged();
    }
}

void AdditionalContMW::SuggestForFolder() const {
    // The book, the reference or its symbol may be missing; each gives null in turn, and the
    // suggestions then stay as they are.
    const ViewPtr book = Data::GetView(current_);
    const ReferencePtr folder = book ? book->GetReference(grid_.GetCurrentID()) : nullptr;
    if (const PictogramPtr symbol = folder ? folder->GetPictogram() : nullptr) {
        SuggestionsController::Instance()->Reload(symbol->Suggestions);
    }
}

}  // namespace ovra
