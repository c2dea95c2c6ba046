/*
 * Leads from a list of categories to the books of one category, whose rows carry the callbacks for
 * choosing, renaming and deleting. Those callbacks change the books through Data or the book
 * itself, bring the open list up to date or close it, and then emit a signal for the rest of the
 * board. Names and confirmations are asked for in dialogs, so these changes happen only after the
 * method that opened the dialog has returned.
 */
#include "communication/board/BookLists.h"

#include "communication/board/CategoryTitle.h"
#include "data/Data.h"
#include "framework/text/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"

namespace ovra {
namespace {

constexpr int kLongestName = 20;

// Compares exactly, including upper and lower case, and looks at books whatever their category.
bool IsNameTaken(const QString& name) {
    return std::ranges::any_of(Data::GetViewsIDs(),
                               [&](const QString& id) { return Data::GetView(id)->GetName() == name; });
}

// Renaming passes the present name as the text to start from, while adding passes an empty one.
void AskForName(const QString& title, const QString& name, StringMethod onAccept) {
    PopUpText::Create({.title = title,
                       .placeholder = "Podaj nazwę widoku"_pl,
                       .onAccept = std::move(onAccept),
                       .text = name,
                       .characterLimit = kLongestName});
}

}  // namespace

void BookLists::ChooseViewCategoryWithEdit() {
    QList<ListRow> rows;
    for (const QString& category : Data::GetViewsCategories()) {
        rows.append({.title = CategoryTitle(category), .onClick = [this, category](ListController& list) {
                         list.Clear();
                         ShowBooks(category);
                     }});
    }
    ListController::Create("Kategorie"_pl, rows, {.fillAll = true});
}

void BookLists::ShowBooks(const QString& category) {
    QList<ListRow> rows;
    for (const QString& id : Data::GetCustomData().ViewsCategories().Value(category)) {
        // An id listed in the category but without a book gets no row.
        if (const ViewPtr book = Data::GetView(id)) {
            rows.append(RowOf(*book));
        }
    }
    ListController::Create(CategoryTitle(category), rows,
                           {.onAdd = [this, category](ListController& list) { AddBook(list, category); },
                            .searchEnabled = true,
                            .emptyHint = "W tej kategorii nie ma jeszcze książek. Dodaj pierwszą."_pl});
}

ListRow BookLists::RowOf(const DataReferenceTree& book) {
    // Though id is a reference, each lambda captures a copy of the string, so the callbacks do not
    // depend on the book object.
    const QString& id = book.StructID();
    return {.title = book.GetName(),
            .onClick = [this, id](ListController& /*list*/) { ChooseBook(id); },
            .closeAfterClick = true,
            .onDelete = [this, id](ListController& list) { DeleteBook(list, id); },
            .onEdit = [this, id](ListController& list) { RenameBook(list, id); },
            .selected = id == Data::CurrentView()};
}

void BookLists::ChooseBook(const QString& bookID) {
    // Tapping the book that is already current emits nothing, so the board is not opened anew.
    if (bookID != Data::CurrentView()) {
        Data::SetView(bookID);
        emit bookChanged();
    }
}

void BookLists::AddBook(ListController& list, const QString& category) {
    // The list is captured by reference while the dialog waits for an answer, so the callback is
    // tied to the list's lifetime.
    AskForName("Dodaj widok."_pl, {}, WhileAlive(&list, [this, &list, category](const QString& name) {
                   if (IsNameTaken(name)) {
                       Information::Create("Uwaga!"_pl, "Widok o podanej nazwie już istnieje."_pl);
                       return;
                   }
                   // The new book's row joins the open list, which spares building the list again.
                   list.AddElement(RowOf(*Data::AddView(name, category)));
                   emit bookAdded();
               }));
}

void BookLists::RenameBook(ListController& list, const QString& bookID) {
    // The book is looked up before the dialog opens, and the callback holds on to it through its
    // ViewPtr.
    const ViewPtr book = Data::GetView(bookID);
    AskForName("Zmień nazwę widoku"_pl, book->GetName(), WhileAlive(&list, [this, &list, book](const QString& name) {
                   book->SetName(name);
                   // RowOf copied the old name into the row, so the list is not kept as it is.
                   list.Clear();
                   emit bookRenamed();
               }));
}

void BookLists::DeleteBook(ListController& list, const QString& bookID) {
    // One book has to remain: there must be a current one, and BookSwitcher divides by the number
    // of books when it looks for a neighbour.
    if (Data::GetViewsIDs().size() < 2) {
        Information::Create("Uwaga!"_pl, "Nie można usunąć ostatniego widoku."_pl);
        return;
    }
    const QString pattern = TextTranslationModule::GetWord("Usunąć widok: {0}?"_pl);
    PopUpYesNo::Create(Fill(pattern, {Data::GetView(bookID)->GetName()}), {}, WhileAlive(&list, [this, &list, bookID] {
                           // Has to be read before the removal, after which the current id may no
                           // longer tell. With books A and B and A current, deleting A makes B
                           // current; deleting B leaves A as it was.
                           const bool wasCurrent = bookID == Data::CurrentView();
                           if (Data::RemoveView(bookID) && wasCurrent) {
                               Data::SetView(Data::GetViewsIDs().first());
                           }
                           list.Disable();
                           emit bookDeleted();
                       }));
}

}  // namespace ovra
