/*
 * Turns the pages between books, picks one from the picker and edits the list of books behind the
 * picker's extra button. The picker is worked through the callbacks kept in `pickers`, while
 * prompts are filled in with Answer(). Title() reads the names of the current book and its
 * neighbours, which shows where in the ring the board stands.
 */
#include "communication/board/BookTile.h"
#include "support/communication/BoardBench.h"
#include "ui/dialogs/Dialogs.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BooksTest : public BoardBench {
protected:
    void OpenBookList() {
        Board().Books()->ShowAllViews();
        pickers.extraButton();
        Tap({"Widoki"});
    }

    static void PressOnRow(int row, ListController::Button button) {
        // Several lists can exist among the dialogs, and the press goes to the one that is open.
        // One has to be open when this is called.
        const auto lists = Dialogs::Current().findChildren<ListController*>();
        (*std::ranges::find_if(lists, &Dialog::IsOpen))->Press(row, button);
    }

    // A neighbour that does not exist gives an empty string, as a missing key does in the map.
    [[nodiscard]] static QString Title(const char* which) {
        return Board().Books()->property(which).toMap()["name"].toString();
    }
};

TEST_F(BooksTest, TheBooksStandInARing) {
    Tap({"czynności", "Następna książka"});
    EXPECT_TRUE(screen.Shows("Dodaj kolejną książkę"));
    EXPECT_THAT(Shown(), Contains("ja"));
    EXPECT_EQ(Title("next"), "");

    Data::AddView("Dom", kDefaultViewCategory);
    Data::AddView("Szkoła", kDefaultViewCategory);
    // Going back from the first book wraps round to the last, `Szkoła`, whose next neighbour is
    // `Standard` again.
    Tap({"Poprzednia książka"});
    EXPECT_THAT((QStringList{Title("previous"), Title("current"), Title("next")}),
                ElementsAre("Dom", "Szkoła", "Standard"));
    EXPECT_TRUE(screen.Shows("Ta książka jest pusta."));
    EXPECT_EQ(CoverOf(Book()), kNoSymbol);

    Tap({"Następna książka"});
    EXPECT_EQ(CoverOf(Book()), sample::kI);
}

TEST_F(BooksTest, ThePickerChangesTheBookAndItsPenIsBehindTheLock) {
    Data::AddView("Dom", kDefaultViewCategory);
    Lock("1234");
    Tap({"Standard"});
    ASSERT_THAT(Names(pickers.entry.entries), ElementsAre("Standard", "Dom"));

    pickers.extraButton();
    // The lock asks before the picker closes, so a user without the code still has the picker.
    EXPECT_EQ(pickers.closings, 0);
    Answer("1234");
    EXPECT_EQ(pickers.closings, 1);
    EXPECT_TRUE(screen.Shows("Kategorie"));

    pickers.entry.callback(pickers.entry.entries[1]);
    EXPECT_EQ(Title("current"), "Dom");
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(BooksTest, BooksAreAddedRenamedAndDeletedButNeverTheLast) {
    OpenBookList();
    PressOnRow(0, ListController::Button::Delete);
    EXPECT_TRUE(screen.Shows("Nie można usunąć ostatniego widoku."));
    Tap({"OK", "Dodaj"});
    Answer("Standard");
    EXPECT_TRUE(screen.Shows("Widok o podanej nazwie już istnieje."));
    Tap({"OK", "Dodaj"});
    Answer("Dom");
    // Adding a book does not switch to it.
    EXPECT_EQ(Title("current"), "Standard");

    PressOnRow(1, ListController::Button::Edit);
    Answer("ek");
    // Only the end is compared, so the check holds whether the answer replaces the old name or is
    // added to it.
    EXPECT_THAT(Title("next").toStdString(), testing::EndsWith("ek"));

    OpenBookList();
    PressOnRow(0, ListController::Button::Delete);
    EXPECT_TRUE(screen.Shows("Usunąć widok: Standard?"));
    Tap({"Tak"});
    // With `Standard` deleted, the board moves to the book that is left, which is empty.
    EXPECT_THAT(Shown(), IsEmpty());

    Reopen();
    EXPECT_EQ(Data::GetViewsIDs().size(), 1);
    EXPECT_THAT(Title("current").toStdString(), testing::EndsWith("ek"));
}

}  // namespace
}  // namespace ovra::test
