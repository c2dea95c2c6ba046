/*
 * Tracks the titles of the current book and its two neighbours and makes another book current, by
 * steps or through a picker. Every choice goes through Data and is announced with bookChanged. The
 * titles are recomputed only in ActualizeTitles, which runs by itself when a book is added or
 * renamed and has to be called after a change of book.
 */
#include "communication/board/BookSwitcher.h"

#include "communication/board/BookTile.h"
#include "data/Data.h"
#include "ui/dialogs/Toast.h"
#include "ui/grid/Pickers.h"

namespace ovra {
namespace {

/// The books stand in a ring.
QString NeighbourID(int direction) {
    const QStringList ids = Data::GetViewsIDs();
    // Adding the size keeps the remainder from going negative. With three books, a step of -1 from
    // index 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from index 2 gives 0. There must be at
    // least one book.
    return ids[(ids.indexOf(Data::CurrentView()) + direction + ids.size()) % ids.size()];
}

// A null book yields the same keys with an empty name and no cover, so QML can always read them.
QVariantMap TitleOf(const ViewPtr& book) {
    const int cover = book ? CoverOf(*book) : kNoSymbol;
    return {{"name", book ? book->GetName() : QString()}, {"hasCover", cover != kNoSymbol}, {"symbolId", cover}};
}

bool HasSeveralBooks() {
    return Data::GetViewsIDs().size() > 1;
}

}  // namespace

// The other two titles copy current_, which works because it is declared, and so initialised,
// before them.
BookSwitcher::BookSwitcher(QObject* parent)
    : QObject(parent), current_(TitleOf(nullptr)), previous_(current_), next_(current_) {
    connect(&lists_, &BookLists::bookChanged, this, &BookSwitcher::bookChanged);
    connect(&lists_, &BookLists::bookAdded, this, &BookSwitcher::ActualizeTitles);
    connect(&lists_, &BookLists::bookRenamed, this, &BookSwitcher::ActualizeTitles);
}

void BookSwitcher::ActualizeTitles() {
    current_ = TitleOf(Data::GetCurrentView());
    // With exactly two books, both neighbours are the same book.
    previous_ = TitleOf(HasSeveralBooks() ? Data::GetView(NeighbourID(-1)) : nullptr);
    next_ = TitleOf(HasSeveralBooks() ? Data::GetView(NeighbourID(1)) : nullptr);
    emit titlesChanged();
}

void BookSwitcher::ShowAllViews() {
    InitEntries books;
    for (const auto& [id, book] : Data::GetCustomData().Views()) {
        // Books are identified by strings, so each gets a number as well: its place in the picker,
        // from 0.
        book->tempID = static_cast<int>(books.size());
        books.append(book);
    }
    const auto choose = [this](const EntryPtr& entry) {
        // The picker returns a general entry; null or another type fails the cast and is ignored.
        if (const auto book = std::dynamic_pointer_cast<DataReferenceTree>(entry)) {
            Choose(book->StructID());
        }
    };
    const auto manage = [this] {
        PlacePicker::Instance()->Close();
        lists_.ChooseViewCategoryWithEdit();
    };

    PlacePicker& picker = *PlacePicker::Instance();
    picker.PickEntry(
        {.title = "Książka komunikacyjna"_pl, .entries = books, .cellTemplate = BookTile(), .callback = choose});
    picker.AdditionalButtonInitialize("edit", "Edytuj książki"_pl,
                                      [manage] { AccessGuard::Instance()->Knock(manage); });
}

void BookSwitcher::Step(int direction) {
    Choose(NeighbourID(direction));
    // A single book is its own neighbour, so it is opened again and the user gets a hint instead
    // of the stepped signal.
    if (HasSeveralBooks()) {
        emit stepped(direction);
    } else {
        Toast::Create("Dodaj kolejną książkę, aby przełączać widoki"_pl);
    }
}

void BookSwitcher::Choose(const QString& bookID) {
    // Unlike BookLists::ChooseBook, this also announces a book that is current already.
    Data::SetView(bookID);
    emit bookChanged();
}

}  // namespace ovra
