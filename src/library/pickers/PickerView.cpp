#include "library/pickers/PickerView.h"

#include "data/Data.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

PickerView::PickerView(const QString& qml) : ViewContainer({.qml = qml, .layer = Layer::Panel}) {}

void PickerView::OnAppStart() {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [this] {
        if (IsActive()) {
            Disable();
        }
    });
    // The tools of the screen below would work on what the user cannot see. They come back only where they were
    // on offer before: a panel that hid them may be shown again by the answer.
    connect(this, &View::activeChanged, this, [this] {
        View_LeftMenu& bar = *View_LeftMenu::Instance();
        if (IsActive()) {
            toolsBefore_ = bar.HasTools();
            bar.SetActiveMenu(nullptr);
            return;
        }
        bar.ReleaseReturnMethod(this);
        if (toolsBefore_) {
            bar.SetActiveMenu(bar.GetCurrentView());
        }
    });
}

void PickerView::Search(const QString& text) {
    if (std::exchange(searchText_, text) != text) {
        emit searchTextChanged();
        // At every letter: the cells would otherwise be emptied and filled again, laying out each label twice.
        Container().Restart();
    }
}

void PickerView::Open(const QString& title, GridSetup setup, QStringList titleValues) {
    ++openings_;
    title_ = title;
    titleValues_ = std::move(titleValues);
    searchText_.clear();
    emit searchTextChanged();
    emit opened();
    Show();
    // Back closes it without an answer, and then reaches what lies under it again.
    View_LeftMenu::Instance()->SetReturnMethod([this] { Decline(); }, this);
    setup.gridName = "pickGrid";
    // The bar keeps its place while a search finds nothing, so the grid does not jump under the finger.
    setup.disableButtonsIfNotUsing = false;
    Container().Init(std::move(setup));
}

void PickerView::Answer(const VoidMethod& callback) {
    const int opening = openings_;
    callback();
    if (opening == openings_) {
        Disable();
    }
}

InitEntries PickerView::Matching(InitEntries entries) const {
    entries.removeIf(
        [this](const EntryPtr& entry) { return !entry->GetName().contains(searchText_, Qt::CaseInsensitive); });
    return entries;
}

InitEntries PickerView::ChildrenOf(int folderID, bool ofSymbols) {
    if (ofSymbols) {
        return Data::ChangeCatalog(folderID);
    }
    const ViewPtr book = Data::GetCurrentView();
    return book ? book->ChangeCatalog(folderID) : InitEntries();
}

}  // namespace ovra
