/*
 * Drives the extra column that shows a chosen book beside the sentence. The tests choose a book by
 * taps or by its id, then open, close and restart to see when the column comes back. The choice is
 * kept in a configuration file, so it has to survive a restart, a deleted book and unreadable
 * content.
 */
#include "communication/sentence/SuggestionsController.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "framework/files/IO.h"
#include "platform/Profile.h"
#include "support/communication/SentenceBench.h"

namespace ovra::test {
namespace {

using namespace sample;

class SideBookTest : public SentenceBench {
protected:
    static AdditionalContMW& Side() { return *AdditionalContMW::Instance(); }

    /// With a folder and a hidden element.
    static ViewPtr MakeBook() {
        Data::AddViewCategory("Moje");
        const ViewPtr book = Data::AddView("Posiłki", "Moje");
        book->AddReference(kI, 0, false)->visible = false;
        book->AddReference(kFood, 0, true);
        return book;
    }

    static bool IsShownAfterOpening() {
        Side().Enable();
        return Side().IsShown();
    }
};

TEST_F(SideBookTest, TheChosenBookListsAllItsSymbolsForTheSentence) {
    MakeBook();
    Show("sidebook/SideBook", {180, 600});
    Side().OpenClose();
    screen.Tap("Moje");
    // Escape leaves the category, so it has to be opened again before the book can be chosen.
    screen.Press(Qt::Key_Escape);
    screen.Tap("Moje");
    screen.Tap("Posiłki");

    // The book has two references of its own. "ja" is listed although it is hidden, and the last
    // three names come in through the folder.
    EXPECT_THAT(Names(Side().Container()->InitList()), testing::ElementsAre("ja", "jedzenie", "woda", "sok", "jabłko"));
    screen.Tap("jedzenie");
    screen.Tap("ja");
    screen.Screenshot("side-book");
    EXPECT_EQ(Sentence().GetSentence(), " jedzenie ja");
    EXPECT_THAT(SuggestionsController::Instance()->Content(), testing::ElementsAre(kWant));
    EXPECT_THAT(Spoken(), testing::IsEmpty());
}

TEST_F(SideBookTest, TheChoiceLastsUntilTheUserClosesIt) {
    Side().SetCurrent(MakeBook()->StructID());
    ASSERT_TRUE(IsShownAfterOpening());
    // True has to come first: Return then shows the column again, so the pass with false starts
    // from an open one.
    for (const bool remember : {true, false}) {
        Side().Close(remember);
        EXPECT_FALSE(Side().IsShown());
        Side().Return();
        EXPECT_EQ(Side().IsShown(), remember);
    }

    Restart();
    ASSERT_TRUE(IsShownAfterOpening());
    // The column is open here, so this call closes it, and that outlasts the restart.
    Side().OpenClose();
    Restart();
    EXPECT_FALSE(IsShownAfterOpening());
}

TEST_F(SideBookTest, ADeletedBookTakesTheColumnAway) {
    const QString id = MakeBook()->StructID();
    Side().SetCurrent(id);
    ASSERT_TRUE(IsShownAfterOpening());
    Data::RemoveView(id);
    EXPECT_FALSE(IsShownAfterOpening());
}

TEST_F(SideBookTest, AChoiceThatCannotBeReadIsKeptBeforeTheNextIsSaved) {
    const QString file = Profile::DataPath("Config/additionalContainer");
    // This is valid JSON, but a list stands where the name of the view belongs.
    const QByteArray stored = R"({"viewName":[5]})";
    IO::SaveToFile(file, stored);
    Restart();
    EXPECT_FALSE(IsShownAfterOpening());
    Side().SetCurrent(MakeBook()->StructID());
    EXPECT_EQ(IO::BytesFromFile(file + ".damaged"), stored);
    EXPECT_TRUE(IsShownAfterOpening());
}

}  // namespace
}  // namespace ovra::test
