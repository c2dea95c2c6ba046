/*
 * Uses the board as its owner does: taps open folders, build a sentence and are spoken according
 * to the settings. Tests tap controls by caption, or change an element directly and then call
 * Board().Initialize() so that the board takes up the change. Results are read from the sentence,
 * the recorded speech and the screen. Later tests hold a tile down, enter edit mode and save
 * pictures, whose pixels are then counted.
 */
#include "communication/sentence/SuggestionsController.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "support/communication/BoardBench.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using BoardTest = BoardBench;

TEST_F(BoardTest, FoldersOpenAndSymbolsMakeASentenceThatOutlivesTheScreen) {
    Tap({"ja", "czynności"});
    EXPECT_THAT(Shown(), ElementsAre("chcieć", "pić"));
    Tap({"chcieć"});
    // `ja` went into the sentence and `czynności` only opened. `chcieć` was tapped but stands as
    // `chcę`, the form that goes with `ja`; the leading space is part of the text.
    EXPECT_EQ(Sentence().GetSentence(), " ja chcę");
    EXPECT_THAT(Spoken(), IsEmpty());

    Bar().GoHome();
    Board().Enable();
    EXPECT_THAT(Shown(), Contains("ja"));
    EXPECT_EQ(Sentence().GetSentence(), " ja chcę");
}

TEST_F(BoardTest, TapsAreSpokenAsTheSettingsSay) {
    struct Case {
        const char* voice;
        const char* addFolders;
        bool variants;
        QStringList spoken;
        const char* sentence;
    };
    // With readPutInSentence the folder is spoken if it goes into the sentence or is marked as a
    // folder of variants. The second and third rows differ only in that mark: the sentence is `
    // pić` in both, but only the third speaks `czynności`. readAll speaks the folder regardless.
    const QList<Case> cases{
        {"readNone", "yes", true, {}, " czynności pić"},
        {"readPutInSentence", "no", false, {"pić"}, " pić"},
        {"readPutInSentence", "no", true, {"czynności", "pić"}, " pić"},
        {"readPutInSentence", "yes", false, {"czynności", "pić"}, " czynności pić"},
        {"readAll", "no", false, {"czynności", "pić"}, " pić"},
    };
    // A label of its own keeps the grammar out of this.
    Element("pić").renamed = "pić ";
    for (const Case& one : cases) {
        SCOPED_TRACE(one.voice);
        Choose("voiceClick", one.voice);
        Choose("add_catalogs_to_sentence", one.addFolders);
        Element("czynności").isVariantsCat = one.variants;
        Sentence().Clear();
        Board().Initialize();
        // Emptied last, after the board has been drawn with the new settings, so that only the two
        // taps below are counted.
        speech.spoken.clear();

        for (const auto* name : {"czynności", "pić "}) {
            Tap({name});
            StepFor(Seconds{0.5});
        }

        // The label set above ends in a space, so the spoken text does too; trimming lets it match
        // `pić`.
        EXPECT_EQ(Spoken().join('|').trimmed(), one.spoken.join('|'));
        EXPECT_EQ(Sentence().GetSentence().trimmed(), QString(one.sentence).trimmed());
    }
}

TEST_F(BoardTest, PairsAreCountedAcrossFoldersAndSurviveAQuitWithTheBoardOpen) {
    Choose("show_hints", "yes");
    UseTool("Pasek wyrażenia");
    // The pairs counted are `tak` to `nie`, `nie` to `tak` and `tak` to `pić`. `tak` after itself
    // does not count, and opening `czynności` in between does not break the chain. `OK` closes the
    // message that hiding the bar brings up.
    Tap({"OK", "tak", "tak", "nie", "tak", "czynności", "pić"});
    // Drawing the board anew does break the chain: `ty` is not counted as following `pić`, whose
    // suggestions are found empty below.
    Board().Initialize();
    Tap({"ty"});
    EXPECT_TRUE(Sentence().IsEmpty());

    Reopen();

    EXPECT_FALSE(Board().IsSentenceBarVisible());
    EXPECT_THAT(Symbol(sample::kYes).Suggestions.Keys(), ElementsAre(sample::kNo, sample::kDrink));
    EXPECT_EQ(Symbol(sample::kNo).Suggestions.Value(sample::kYes), 1);
    EXPECT_TRUE(Symbol(sample::kDrink).Suggestions.IsEmpty());
    Tap({"nie"});
    EXPECT_THAT(SuggestionsController::Instance()->Content(), ElementsAre(sample::kYes));
}

TEST_F(BoardTest, HidingTheBarWithReadingOffWarnsThatATapWillGiveNothing) {
    const QString warning = "Czytanie symboli wyłączone w ustawieniach";
    for (const auto* voice : {"readPutInSentence", "readNone"}) {
        SCOPED_TRACE(voice);
        Choose("voiceClick", voice);
        UseTool("Pasek wyrażenia");
        EXPECT_FALSE(Board().IsSentenceBarVisible());
        // Without the bar a tap can only be heard, so the warning is due when reading is off as
        // well and not otherwise.
        EXPECT_EQ(screen.Shows(warning), QString(voice) == "readNone");
        if (screen.Shows(warning)) {
            Tap({"OK"});
        }
        UseTool("Pasek wyrażenia");
        EXPECT_TRUE(Board().IsSentenceBarVisible());
        EXPECT_FALSE(screen.Shows(warning)) << "showing the bar again";
    }
}

TEST_F(BoardTest, AHiddenElementKeepsItsPlaceAndShowsOnlyInEditMode) {
    Board().Initialize();
    screen.Settle();
    // `tak` stands after `ty` on the board, so it would move up if the hidden tile gave up its
    // place.
    const QRectF place = screen.Find("tak")->Rectangle();
    Element("ty").visible = false;
    Board().Initialize();
    screen.Settle();
    EXPECT_THAT(screen.ControlNames(), Not(Contains("ty")));
    EXPECT_EQ(screen.Find("tak")->Rectangle(), place);

    Tap({"Tryb edycji"});
    EXPECT_THAT(screen.ControlNames(), Contains("ty"));
}

TEST_F(BoardTest, AHeldTileIsShownLargeAndAddsThePlainSymbol) {
    // Gives the tile a label that differs from its symbol. The large view has to show, speak and
    // add the plain `ty`, not `Zosia`.
    Element("ty").renamed = "Zosia";
    Board().Initialize();

    screen.Hold("Zosia");
    EXPECT_THAT(screen.Texts(), Contains("TY"));
    EXPECT_TRUE(StepUntil([&] { return Spoken().contains("ty"); }));
    // Escape closes the large view alone: the board stays active and nothing has gone into the
    // sentence.
    screen.Press(Qt::Key_Escape);
    EXPECT_TRUE(Board().IsActive());
    EXPECT_TRUE(Sentence().IsEmpty());

    screen.Hold("Zosia");
    Tap({"Dodaj do wyrażenia"});
    EXPECT_EQ(Sentence().GetSentence(), " ty");
    EXPECT_THAT(screen.Texts(), Not(Contains("TY")));
}

TEST_F(BoardTest, EditModePutsThePanelsAwayUntilItEndsEvenWhenTheBookChanges) {
    AdditionalContMW& sideBook = *AdditionalContMW::Instance();
    sideBook.SetCurrent(Data::CurrentView());
    Board().Initialize();
    UseTool("Symbole według kolorów");
    // Both panels have to be open beforehand, or their return at the end would prove nothing.
    ASSERT_TRUE(sideBook.IsShown() && Board().Cascade()->IsOpen());

    Tap({"Tryb edycji"});
    Board().Books()->MoveRight();
    // During edit mode either tool answers with a message, closed by `OK`, and opens nothing.
    for (const auto* tool : {"Symbole według kolorów", "Książka boczna"}) {
        UseTool(tool);
        Tap({"OK"});
    }
    EXPECT_FALSE(sideBook.IsShown() || Board().Cascade()->IsOpen());

    Tap({"Tryb edycji"});
    EXPECT_TRUE(sideBook.IsShown() && Board().Cascade()->IsOpen());
}

TEST_F(BoardTest, PicturesAreSavedOnlyWhenThereIsSomethingToShowAndTheUserAgrees) {
    const auto saved = [&] {
        QFileInfoList files = IO::GetAllFiles(folder.path());
        // Counts only files named like saved pictures, since the folder may hold others. The
        // folder is read anew on each call.
        files.removeIf([](const QFileInfo& file) { return !file.fileName().startsWith("OVRA-"); });
        return files;
    };
    const auto countOf = [](const QImage& picture, QRgb colour) {
        // The cast and the division by four hold only for 32-bit formats, which is why the
        // pictures are converted first. Rows of such pixels have no padding, so they can be run
        // through in one go.
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
        return std::count(pixels, pixels + picture.sizeInBytes() / 4, colour);
    };
    UseTool("Zapisz obraz wyrażenia");
    EXPECT_TRUE(screen.Shows("Brak symboli w wyrażeniu."));
    Tap({"OK", "ja"});
    UseTool("Zapisz obraz wyrażenia");
    Tap({"Nie"});
    EXPECT_THAT(saved(), IsEmpty());

    // The suggestion after "ja" is on show, in a colour of its own.
    screen.Settle();
    const QImage onScreen = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    const QRgb suggestion = onScreen.pixel(screen.Find("Podpowiedź: chcieć")->Rectangle().center().toPoint());
    // Shows that the count does find the suggestion on the screen; otherwise the low count in the
    // saved picture would mean nothing.
    ASSERT_GT(countOf(onScreen, suggestion), 1000);

    UseTool("Zapisz obraz tablicy");
    Tap({"Tak", "OK"});

    ASSERT_EQ(saved().size(), 1);
    // The fourth number has to lie between 01 and 12, as on a twelve-hour clock, so 00 or 13 would
    // fail.
    EXPECT_THAT(saved()[0].fileName().toStdString(),
                testing::MatchesRegex("OVRA-[0-9]{4}-[0-9]{2}-[0-9]{2}-(0[1-9]|1[0-2])-[0-9]{2}-[0-9]{2}-.+\\.png"));
    const QImage picture = QImage(saved()[0].filePath()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(picture.height(), 1000);
    // HexArgb puts the alpha first: the empty part has to be opaque white, not transparent.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() * 4 / 5).name(QColor::HexArgb), "#ffffffff")
        << "the empty part of the board";
    EXPECT_GT(countOf(picture, sample::PictureColor(sample::kNo).rgb()), 1000);
    // The limit leaves room for a few pixels that happen to have the same colour.
    EXPECT_LT(countOf(picture, suggestion), 20) << "the suggestions are left out";
}

}  // namespace
}  // namespace ovra::test
