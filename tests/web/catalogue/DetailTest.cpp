/*
 * Drives the detail panel of a catalogue resource through taps and checks the result on screen, in
 * the panel and in the accounts' clouds. The tests start with OpenFirst, which opens the
 * catalogue, taps a tile and hands back the resource the panel took. They then grade the resource
 * or add it to the user's cloud, and check whether the panel stays open. FullCloudTest repeats the
 * adding against a service started with a small limit.
 */
#include "web/catalogue/CatalogueBench.h"

namespace ovra::test {
namespace {

class DetailTest : public CatalogueBench {
protected:
    /// Opens the catalogue and the detail of the first tile of the first strip, as a tap does.
    ServerResource OpenFirst() {
        EXPECT_TRUE(OpenCatalogue());
        ResourceUnit* tile = Catalogue().Categories().value(0)->Tiles().value(0);
        // The ASSERT macros return void, so a helper that returns a resource has to report the
        // failure and leave by hand.
        if (!tile) {
            ADD_FAILURE() << "no tile";
            return {};
        }
        screen.Tap(tile->Text());
        EXPECT_TRUE(Detail().IsActive());
        // A board and a table may share a name.
        return Detail().Resource();
    }

    bool WaitForStars(int lit) {
        return StepUntil([&] { return Detail().LitStars() == lit; }) && (screen.Settle(), true);
    }
};

TEST_F(DetailTest, AGradeLightsItsStarsAndIsReadBackWhenTheResourceIsShownAgain) {
    const ServerResource shown = OpenFirst();
    EXPECT_TRUE(screen.Shows(shown.name));
    EXPECT_TRUE(screen.Shows(Tr("Brak ocen – oceń jako pierwszy!")));
    EXPECT_TRUE(StepUntil([] { return !Detail().Icon().isNull(); }));
    EXPECT_EQ(Detail().LitStars(), 0);

    // If the translation is a template, its {0} and {1} become 3 and 5; a text without them passes
    // unchanged.
    screen.Tap(Tr("Oceń: 3 z 5").replace("{0}", "3").replace("{1}", "5"));
    ASSERT_TRUE(screen.WaitFor(Tr("OK")));
    EXPECT_TRUE(screen.Shows(Tr("Dodano Twoją ocenę.")));
    EXPECT_TRUE(WaitForStars(3));
    screen.Tap(Tr("OK"));
    screen.Screenshot("catalogue-detail-rated");

    // The back key, which the message took for a while, closes the panel and no more.
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(Detail().IsActive());
    EXPECT_TRUE(Catalogue().IsActive());
    Grade(bob, shown.id, 4);
    View_Resources::Instance()->Disable();
    ASSERT_TRUE(OpenCatalogue());
    // The tile is found by a text that carries the new mean, (3 + 4) / 2 = 3.50, so the catalogue
    // is opened again after Bob's grade.
    screen.Tap(shown.name + " [★3.50]");
    ASSERT_EQ(Detail().Resource().id, shown.id);
    // The lit stars give the user's own grade of 3, while the line below gives the mean and the
    // two voters.
    EXPECT_TRUE(WaitForStars(3));
    EXPECT_TRUE(screen.Shows("★ 3.50 \n [2 osoby]")) << "the device's numbers, C in the tests";
}

TEST_F(DetailTest, TakingItListsItInTheOwnCloudAndClosesThePanel) {
    const ServerResource shown = OpenFirst();
    screen.Tap(Tr("Dodaj do mojej chmury"));
    ASSERT_TRUE(screen.Shows(Tr("Dodać zasób do własnej kolekcji?")));
    screen.Tap(Tr("Tak"));
    ASSERT_TRUE(screen.WaitFor(Tr("OK")));
    EXPECT_TRUE(screen.Shows(Tr("Dodano nowy element.")));
    EXPECT_FALSE(Detail().IsActive());
    EXPECT_TRUE(Catalogue().IsActive());
    EXPECT_EQ(CloudOf(ala), QStringList{shown.name});
    EXPECT_TRUE(CloudOf(bob).isEmpty());
}

class FullCloudTest : public DetailTest {
protected:
    // Runs before SetUp and the test body, so the limit holds before anything is opened.
    FullCloudTest() { StartService(100); }
};

TEST_F(FullCloudTest, TakingWhatDoesNotFitSaysSoAndTakesNothing) {
    OpenFirst();
    screen.Tap(Tr("Dodaj do mojej chmury"));
    screen.Tap(Tr("Tak"));
    ASSERT_TRUE(screen.WaitFor(Tr("OK")));
    EXPECT_TRUE(screen.Shows(Tr("Brak wolnego miejsca w chmurze.")));
    // Unlike a successful addition, a refused one leaves the panel open.
    EXPECT_TRUE(Detail().IsActive());
    EXPECT_TRUE(CloudOf(ala).isEmpty());
}

}  // namespace
}  // namespace ovra::test
