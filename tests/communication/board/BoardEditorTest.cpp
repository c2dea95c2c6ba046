/*
 * Edits a board through its edit mode, which SetUp switches on. Select() ticks tiles, and the
 * tools tapped afterwards work on that selection. Where a tool asks for symbols or a place, the
 * test answers by calling the callback kept in `pickers`. The outcome is read from the tiles on
 * show, from a folder's content and from what is still ticked.
 */
#include "support/communication/BoardBench.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class BoardEditorTest : public BoardBench {
protected:
    void SetUp() override {
        BoardBench::SetUp();
        Tap({"Tryb edycji"});
    }

    // Each tile is ticked through a control of its own, because a tap on the tile itself opens it.
    void Select(const QStringList& names) const {
        for (const QString& name : names) {
            Tap({"Zaznacz: " + name});
        }
    }

    [[nodiscard]] static QList<int> Selection() { return Board().Editor()->SelectedReferences(); }
    [[nodiscard]] static QStringList Inside(const QString& name) {
        return Names(Book().ChangeCatalog(Element(name).id));
    }
};

TEST_F(BoardEditorTest, TheToolsFollowTheSelection) {
    EXPECT_THAT(screen.ControlNames(), Not(Contains("Usuń")));
    Select({"ty"});
    EXPECT_THAT(screen.ControlNames(), testing::IsSupersetOf({"Usuń", "Wygląd"}));

    // `ty` was ticked first and stays in front of the five that are added. `Wygląd` was offered
    // for one tile and goes away with six.
    Tap({"Zaznacz wszystko"});
    EXPECT_EQ(Selection().size(), 6);
    EXPECT_EQ(Selection().first(), Element("ty").id);
    EXPECT_THAT(screen.ControlNames(), Not(Contains("Wygląd")));
    // With everything ticked already, the same tool clears the selection.
    Tap({"Zaznacz wszystko"});
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(BoardEditorTest, TheSelectionEndsWithItsFolderAndItsBook) {
    // A tile is ticked anew before each of the three moves (into a folder, back out, to another
    // book), so that each move has something to clear.
    Select({"ja"});
    Tap({"czynności"});
    EXPECT_THAT(Selection(), IsEmpty());

    Select({"pić"});
    Tap({"Wróć"});
    EXPECT_THAT(Selection(), IsEmpty());

    Select({"ja"});
    Data::AddView("Druga", kDefaultViewCategory);
    Board().Books()->MoveRight();
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(BoardEditorTest, AnyTileOpensAndTakesSymbolsWithOrWithoutTheirContent) {
    Tap({"tak", "Dodaj"});
    pickers.symbols.callback(QList<int>{sample::kMum, sample::kPeople});
    // This declines to bring the content along, so `ludzie` arrives empty. The `Tak` below accepts
    // it for `opisy`, which keeps `mały`.
    Tap({"Nie", "Dodaj"});
    pickers.symbols.callback(QList<int>{sample::kDescriptions});
    Tap({"Tak", "Dodaj"});
    // A picker closed without a choice answers with nullopt, and nothing is added.
    pickers.symbols.callback(std::nullopt);
    EXPECT_TRUE(Sentence().IsEmpty());

    // Reopening first shows that the additions were kept and not merely displayed.
    Reopen();
    EXPECT_THAT(Inside("tak"), ElementsAre("mama", "ludzie", "opisy"));
    EXPECT_THAT(Inside("ludzie"), IsEmpty());
    EXPECT_THAT(Inside("opisy"), ElementsAre("mały"));
}

TEST_F(BoardEditorTest, InsertingKeepsTheOrderOfSelection) {
    // Ticked against their order on the board, where `tak` stands before `nie`. They have to land
    // before `ja` as they were ticked: `nie`, `tak`, `ja`.
    Select({"nie", "tak"});
    Tap({"Wstaw przed"});
    pickers.place.callback(Element("ja").id);

    EXPECT_THAT(Shown(), ElementsAre("nie", "tak", "ja", "ty", "czynności", "rzeczy"));
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(BoardEditorTest, AFolderIsNeverMovedIntoItself) {
    // Only the folder is refused. With `rzeczy` as the target, `ja` goes in while `rzeczy` stays
    // on the board, so one element that cannot move does not hold up the rest.
    for (const auto& [word, target] : {std::pair("ja", "rzeczy"), std::pair("ty", "jedzenie")}) {
        Select({"rzeczy", word});
        Tap({"Przenieś"});
        pickers.place.callback(Element(target).id);

        EXPECT_TRUE(screen.Shows("Pominięto przeniesienie niektórych elementów."));
        Tap({"OK"});
        EXPECT_THAT(Shown(), testing::AllOf(Contains("rzeczy"), Not(Contains(word))));
        EXPECT_THAT(Inside(target), Contains(word));
    }
}

TEST_F(BoardEditorTest, DeletingAsksFirstAndTakesWhatAFolderHolds) {
    Select({"rzeczy", "ja"});
    Tap({"Usuń"});
    EXPECT_TRUE(screen.Shows("Usunąć 2 elementy?"));
    // Declining keeps both tiles ticked, so the tool can be used again below without selecting
    // anew.
    Tap({"Nie"});
    EXPECT_EQ(Selection().size(), 2);

    Tap({"Usuń", "Tak"});
    EXPECT_THAT(Shown(), ElementsAre("ty", "tak", "nie", "czynności"));
    // `woda` has to go together with the deleted folder and not stay behind in the book.
    EXPECT_THAT(Names(Book().GetInits(false)), Not(Contains("woda")));
}

}  // namespace
}  // namespace ovra::test
