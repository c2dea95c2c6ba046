/*
 * Drives the panel of word strips through the tools menu and the cascade object: which strips the
 * current book gives, when their controls are on screen, and how the choice to show or hide a
 * strip is stored as JSON. Open() brings the panel up as a user would, Strip() finds a strip by
 * name, and File() points at the stored choices.
 */
#include "support/communication/BoardBench.h"
#include "ui/colours/ColorsController.h"
#include "ui/controls/AccessState.h"

namespace ovra::test {
namespace {

class ContainerCascadeTest : public BoardBench {
protected:
    // The colour code is part of the name, so each code has its own file of choices.
    [[nodiscard]] static QString File() {
        return Profile::DataPath(QString("Config/cascade_container%1").arg(ColorsController::Instance()->ColorCode()));
    }

    void Open() const {
        UseTool("Symbole według kolorów");
        StepFrames(10);
    }

    /// Null when the book has no word of that category.
    [[nodiscard]] static CategoryStrip* Strip(const QString& name) {
        // Kept under one name so that the iterator and end() belong to the same list.
        const QList<CategoryStrip*>& strips = Board().Cascade()->Strips();
        const auto found = std::ranges::find(strips, name, &CategoryStrip::Name);
        return found == strips.end() ? nullptr : *found;
    }
};

TEST_F(ContainerCascadeTest, StripsHoldTheCurrentBooksWordsAndAddThem) {
    Open();
    // An assertion, since Strip() may return null and the next line dereferences it.
    ASSERT_TRUE(Strip("verbs"));
    EXPECT_THAT(Names(Strip("verbs")->Container()->InitList()), testing::ElementsAre("czynności", "chcieć", "pić"));
    Tap({"pić"});
    EXPECT_EQ(Sentence().GetSentence(), " pić");
    // Opening the panel and adding a word are no choice about strips, so neither may write the
    // file.
    EXPECT_FALSE(QFile::exists(File()));

    // The new book holds only water, a noun, so after the switch the verbs have no strip at all.
    Data::AddView("Dom", kDefaultViewCategory)->AddChild(0, Symbol(sample::kWater), false);
    Tap({"Następna książka"});
    EXPECT_FALSE(Strip("verbs"));
    EXPECT_TRUE(Strip("nouns"));
}

TEST_F(ContainerCascadeTest, TheStripsStandAsideWhileTheSentenceBarIsHidden) {
    Open();
    // The bar is shown at the start: the first use of the tool hides it, the second brings it
    // back.
    for (const bool barShown : {false, true}) {
        SCOPED_TRACE(barShown);
        UseTool("Pasek wyrażenia");
        if (screen.Shows("Czytanie symboli wyłączone w ustawieniach")) {
            Tap({"OK"});
        }
        StepFrames(10);
        const QStringList controls = screen.ControlNames();
        EXPECT_EQ(controls.contains("Czasowniki"), barShown);
        EXPECT_EQ(controls.contains("Zamknij"), barShown);
        EXPECT_EQ(controls.contains("czynności"), true) << "the board, or the strip of verbs";
        Tap({"Narzędzia"});
        EXPECT_EQ(screen.ControlNames().contains("Symbole według kolorów"), barShown);
        screen.Press(Qt::Key_Escape);
    }
    // Standing aside is not closing: the strips came back above without a second Open().
    EXPECT_TRUE(Board().Cascade()->IsOpen());
}

TEST_F(ContainerCascadeTest, AHiddenStripStaysHiddenAndOtherKeysAreKept) {
    // Written before Open(), so that the panel starts from it. No strip is called "elsewhere", and
    // "verbs" is left out, which means shown.
    IO::SaveToFile(File(), QByteArray(R"({"elsewhere":false,"nouns":false})"));
    Open();
    EXPECT_FALSE(Strip("nouns")->IsShown() || Strip("nouns")->Container()->IsActive());
    // Each toggle flips the state: nouns go from hidden to shown, verbs from shown to hidden.
    Board().Cascade()->Toggle(Strip("nouns"));
    Board().Cascade()->Toggle(Strip("verbs"));

    Reopen();
    Open();
    EXPECT_TRUE(Strip("nouns")->IsShown());
    EXPECT_FALSE(Strip("verbs")->IsShown());
    EXPECT_TRUE(IO::ReadFromFile(File())->contains("elsewhere"));
}

TEST_F(ContainerCascadeTest, AMalformedFileCountsAsAbsent) {
    // And is kept aside before the panel writes its own choices over it.
    for (const QByteArray content : {"{\"verbs\":fal", "[false]", "{\"verbs\":\"no\"}"}) {
        // The contents are a cut-off object, an array, and a string where a boolean belongs. Last
        // round's copy goes first, so that only this round's can satisfy the check below.
        QFile::remove(File() + ".damaged");
        IO::SaveToFile(File(), content);
        Board().Cascade()->Open();
        EXPECT_TRUE(Strip("verbs")->IsShown()) << content.constData();
        // The toggle makes the panel save, and the old content has to be copied before that.
        Board().Cascade()->Toggle(Strip("verbs"));
        EXPECT_EQ(IO::ReadFromFile(File() + ".damaged"), content);
        // The next round must start from its own file, not from the strip that this toggle has
        // hidden.
        Board().Cascade()->Forget();
    }
}

// A strip grows by its bar when its words overflow it, and the bar must not let another row of words in: the words
// would fit, the bar would go, the strip would shrink, and so on for ever.
TEST_F(ContainerCascadeTest, AStripKeepsOrLeavesItsBarAtEverySize) {
    // The setting sits in a shared instance, so it is put back at the end.
    AccessState::Instance()->SetPaginationOnly(true);
    Open();
    // Steps of 8 give 101 widths, close enough together to pass near the sizes where the words
    // just begin to overflow.
    for (int width = 480; width <= 1280; width += 8) {
        screen.Resize(QSize(width, 800));
        StepFrames(2);
    }
    AccessState::Instance()->SetPaginationOnly(false);
}

}  // namespace
}  // namespace ovra::test
