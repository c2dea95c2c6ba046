/*
 * Exercises the screen of phrase tables from the user's side: playing and speaking entries,
 * changing tables, editing, recording and reading a whole table aloud. SetUp stores two tables
 * before it opens the screen, and the tests then tap, hold and drag, or answer the fake pickers by
 * calling their callbacks. Results are mostly read back from the stored tables through Stored and
 * StoredEntry, so a change that shows on the screen but is not saved fails. Recordings are real
 * files, which lets the tests check when they are deleted.
 */
#include <QFile>

#include "communication/tables/TableCells.h"
#include "communication/tables/View_Communicate.h"
#include "communication/tables/recording/AudioRecorder.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"
#include "settings/records/Recordings.h"
#include "support/communication/BoardBench.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/ListController.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// As the first base of TablesTest these fakes are constructed before SentenceBench and destroyed
// after it, so the audio and microphone handed over in Build outlive the bench.
struct TableDevices {
    FakeAudioOutput audio;
    FakeMicrophone microphone;
    FakePickers pickers;
};

/// Opens on "Napoje" (a, b, c, d), beside "Inne" (x, y). "a" and "x" have recordings.
class TablesTest : public TableDevices, public SentenceBench {
protected:
    void Build(Scene& built) override {
        SentenceBench::Build(built);
        built.Add<View_Communicate>(audio, microphone);
    }

    void SetUp() override {
        SentenceBench::SetUp();
        UserConfig::SaveCommunicationTables({Table("Napoje", {"a", "b", "c", "d"}), Table("Inne", {"x", "y"})});
        Tables().Enable();
    }

    static CommandView Table(const QString& name, const QStringList& phrases) {
        CommandView table;
        table.name = name;
        for (const QString& phrase : phrases) {
            table.commands.append({sample::kWater, phrase});
        }
        // Needs at least one phrase. The first entry alone gets a recording, a file with a single
        // sample, so the others have to be spoken.
        table.commands.first().audioPath = Recording(phrases.first());
        AudioRecorder::Save(phrases.first(), {{0.5F}});
        return table;
    }

    static View_Communicate& Tables() { return *View_Communicate::Instance(); }
    static QString Recording(const QString& phrase) { return recordings::Folder() + "/" + phrase + ".wav"; }
    // Reads the first table from the store again, so it shows what was saved and not what the
    // screen holds.
    static CommandPictogram StoredEntry(int position) { return View_Communicate::GetAllTables()[0].commands[position]; }

    /// The file, as "name: phrases" for each table.
    static QStringList Stored() {
        QStringList tables;
        for (const CommandView& table : View_Communicate::GetAllTables()) {
            tables.append(table.name + ":");
            for (const CommandPictogram& entry : table.commands) {
                tables.last() += " " + entry.command;
            }
        }
        return tables;
    }

    void Tap(const QStringList& names) const {
        for (const QString& name : names) {
            screen.Tap(name);
        }
    }

    void Drag(const QString& name, QPointF to) const { screen.Drag(CentreOf(name), to); }
    [[nodiscard]] QPointF CentreOf(const QString& name) const {
        const Selectable* control = screen.Find(name);
        return control->mapToScene(control->boundingRect().center());
    }

    // Holding the phrase starts editing with it selected, "!" answers the question for its text,
    // and "Tak" accepts the offer to record.
    void OpenRecorderFor(const QString& phrase) const {
        screen.Hold(phrase);
        Tap({"Zmień"});
        Answer("!");
        Tap({"Tak"});
    }
};

TEST_F(TablesTest, ATapPlaysTheRecordingAndSpeaksWhenThereIsNoneToPlay) {
    Tap({"a"});
    EXPECT_TRUE(StepUntil([&] { return audio.playing; }));
    Tap({"b"});
    EXPECT_THAT(Spoken(), ElementsAre("b"));

    // These 44 zero bytes are as long as a WAV header but form none. The file exists and cannot be
    // played, so the phrase is spoken.
    WriteFile(Recording("a"), QByteArray(44, 0));
    Tap({"a"});
    EXPECT_TRUE(StepUntil([&] { return Spoken().last() == "a"; }));

    Bar().GoHome();
    EXPECT_FALSE(audio.playing);
}

TEST_F(TablesTest, AFileOutsideTheRecordingsIsNeitherPlayedNorDeleted) {
    CommandPictogram entry(sample::kJuice, "obcy");
    // The path begins with the recordings folder, but ".." leads out of it, so comparing
    // beginnings is not enough to tell whether a file belongs there.
    entry.audioPath = recordings::Folder() + "/../foreign.wav";
    WriteFile(entry.audioPath, EncodeWav({{0.5F}}));
    Tables().Shelf().AppendEntries({entry});

    Tap({"obcy", "Tryb edycji", "Zaznacz wszystko", "Usuń", "Tak"});

    EXPECT_THAT(Spoken(), ElementsAre("obcy"));
    // A table that loses all its entries stays, with its name.
    EXPECT_THAT(Stored(), ElementsAre("Napoje:", "Inne: x y"));
    EXPECT_TRUE(QFile::exists(entry.audioPath));
    EXPECT_FALSE(QFile::exists(Recording("a")));
}

TEST_F(TablesTest, OnlyTheArrowsChooseTheTableThatOpensNextTime) {
    Tap({"Poprzednia tablica", "Inne"});
    // The picker shows "Napoje", but the arrow had led to "Inne" before, and that is the table the
    // next Enable opens.
    pickers.entry.callback(pickers.entry.entries.first());
    EXPECT_TRUE(screen.WaitFor("b"));

    Tables().Disable();
    Tables().Enable();
    EXPECT_TRUE(screen.WaitFor("y"));

    // With two tables the positions are 0 and 1, so 2 is out of range and the first table opens.
    Preferences::SetInt("CommunicatorView", 2);
    Tables().Disable();
    Tables().Enable();
    EXPECT_TRUE(screen.WaitFor("b"));
}

TEST_F(TablesTest, BothNeighboursAreTheOtherTableAndALoneTableStaysWithAWord) {
    const auto neighbour = [](const char* side) { return Tables().property(side).toMap().value("name").toString(); };
    // From position 0 the way back wraps round to position 1, which is also the next one.
    EXPECT_EQ(neighbour("previous"), "Inne");
    EXPECT_EQ(neighbour("next"), "Inne");

    Tables().Shelf().RemoveTable(1);
    for (const char* arrow : {"Następna tablica", "Poprzednia tablica"}) {
        Tap({arrow});
        EXPECT_TRUE(screen.Shows("Dodaj kolejną tablicę, aby przełączać widoki")) << arrow;
        EXPECT_EQ(Tables().Shelf().CurrentView(), 0);
    }
    EXPECT_FALSE(Tables().property("hasNeighbours").toBool());
}

TEST_F(TablesTest, ATableShowsThePictureOfItsFirstEntryThatHasOne) {
    const int bare = Data::AddPictogram(0);
    const auto cover = [](const QList<int>& symbols) {
        CommandView table;
        for (const int symbol : symbols) {
            table.commands.append({symbol, "x"});
        }
        return CoverOf(table);
    };
    // The first two ids give no picture and are passed over. Juice comes before water, so it is
    // the cover.
    EXPECT_EQ(cover({-999, bare, sample::kJuice, sample::kWater}), sample::kJuice);
    EXPECT_EQ(cover({bare}), kNoSymbol);
    EXPECT_EQ(cover({}), kNoSymbol);
}

TEST_F(TablesTest, TheToolsFollowTheSelectionAndSelectingAllTwiceSelectsNone) {
    // Changing an entry needs exactly one selected, while inserting before another and deleting
    // need at least one.
    const struct {
        QList<int> selected;
        bool edit;
        bool others;
    } cases[] = {{{}, false, false}, {{2}, true, true}, {{0, 3}, false, true}};
    Tables().EditMode();
    for (const auto& [selected, edit, others] : cases) {
        Tables().Editor()->Select(selected);
        screen.Settle();
        SCOPED_TRACE(selected.size());
        EXPECT_EQ(screen.Find("Zmień") != nullptr, edit);
        EXPECT_EQ(screen.Find("Wstaw przed") != nullptr, others);
        EXPECT_EQ(screen.Find("Usuń") != nullptr, others);
    }

    Tap({"Zaznacz wszystko"});
    EXPECT_EQ(Tables().Editor()->SelectedCount(), 4);
    Tap({"Zaznacz wszystko"});
    EXPECT_EQ(Tables().Editor()->SelectedCount(), 0);
}

TEST_F(TablesTest, TheSelectionDoesNotFollowIntoAnotherTable) {
    screen.Hold("a");
    ASSERT_EQ(Tables().Editor()->SelectedCount(), 1);
    Tap({"Następna tablica"});
    EXPECT_EQ(Tables().Editor()->SelectedCount(), 0);

    // Positions 0 and 1 trade places while "x" is selected. A selection kept by position would now
    // point into the other table, so it is dropped.
    Tap({"Zaznacz: x"});
    Tables().Shelf().SwapTables(0, 1);
    EXPECT_EQ(Tables().Editor()->SelectedCount(), 0);
}

TEST_F(TablesTest, TheSelectionMovesBeforeThePickedEntryInTheOrderItWasMade) {
    // In the second case d and a were selected in that order and c is picked, so both go before c:
    // b d a c. In the third the picked b is itself selected. It stays, and d and a go before it: d
    // a b c.
    const struct {
        QList<int> selected;
        int target;
        const char* result;
    } cases[] = {{{0, 2}, 1, "Napoje: a c b d"}, {{3, 0}, 2, "Napoje: b d a c"}, {{1, 3, 0}, 1, "Napoje: d a b c"}};
    for (const auto& [selected, target, result] : cases) {
        // Every pass appends a fresh table and shows it, so the last stored line is the one being
        // changed.
        Tables().Shelf().Append({Table("Napoje", {"a", "b", "c", "d"})});
        Tables().Shelf().Show(Tables().Shelf().Count() - 1);
        Tables().Editor()->Select(selected);
        Tables().Editor()->ReplaceSelected();
        pickers.entry.callback(pickers.entry.entries[target]);
        EXPECT_EQ(Stored().last(), result);
    }
}

TEST_F(TablesTest, DraggingSwapsEntriesWithTheirSelectionOrDropsOneInTheBin) {
    screen.Hold("a");
    Drag("a", CentreOf("c"));
    EXPECT_EQ(Stored().first(), "Napoje: c b a d");
    // Moving takes the selected entry. That it takes "a", now at position 2, shows that the
    // selection went along with the swap.
    Tap({"Przenieś"});
    pickers.entry.callback(pickers.entry.entries.first());
    EXPECT_THAT(Stored(), ElementsAre("Napoje: c b d", "Inne: x y a"));
    // The entry has only changed tables and still needs its recording.
    EXPECT_TRUE(QFile::exists(Recording("a")));

    // "b" is not selected. Dropping it where the button for adding stands asks for consent and
    // then deletes that one entry.
    Drag("b", CentreOf("Dodaj"));
    Tap({"Tak"});
    EXPECT_EQ(Stored().first(), "Napoje: c d");
}

TEST_F(TablesTest, SeveralSymbolsAreAddedUnderTheirNamesAndOneIsAskedAbout) {
    Tap({"Następna tablica", "Tryb edycji", "Dodaj"});
    // Two symbols picked at once take their own names without a question, and the repeated one is
    // added twice. A single symbol, as below, asks for its text and then offers a recording.
    pickers.symbols.callback(QList<int>{sample::kJuice, sample::kJuice});
    Tap({"Tryb edycji", "Dodaj"});
    pickers.symbols.callback(QList<int>{sample::kApple});
    Answer("poproszę");
    Tap({"Nie"});

    EXPECT_THAT(Stored().last().toStdString(), testing::MatchesRegex("Inne: x y sok sok .*poproszę"));
}

TEST_F(TablesTest, ARecordingIsPaddedToItsFullLengthAndEndsByItself) {
    microphone.sound = {1, -1, 0.5F, 7};
    OpenRecorderFor("b");
    Tap({"Nagrywaj"});
    StepFor(Seconds{3});
    EXPECT_TRUE(screen.Shows("00:03"));
    StepFor(Seconds{7});

    EXPECT_FALSE(microphone.IsRecording());
    const QByteArray file = ReadFile(StoredEntry(1).audioPath);
    // 44 bytes of header and 100,000 samples of 2 bytes. The microphone gave only four samples, so
    // the rest is padding.
    EXPECT_EQ(file.size(), 200'044);
    // Little-endian samples: 1 becomes 32767 (ff7f), -1 becomes -32767 (0180), and 0.5 becomes
    // 16383 (ff3f), its fraction cut off. The 7 is limited to 32767, and the zeros begin the
    // padding.
    EXPECT_EQ(file.mid(44, 10).toHex(), "ff7f0180ff3fff7f0000");
}

// The old recording has to outlast three failures: no microphone, leaving while recording, and a
// file that cannot be written.
TEST_F(TablesTest, AGoodRecordingOutlivesEveryFailedOne) {
    const auto expectUntouched = [&] {
        EXPECT_EQ(StoredEntry(0).audioPath, Recording("a"));
        EXPECT_FALSE(microphone.IsRecording());
        Tables().EditMode();
    };
    const auto recordAgain = [&] {
        // The phrase is read from the store each time, because the answer given in OpenRecorderFor
        // can change it.
        OpenRecorderFor(StoredEntry(0).command);
        Tap({"Nagrywaj"});
    };

    microphone.present = false;
    recordAgain();
    EXPECT_TRUE(screen.Shows("mikrofonu"));
    Bar().Back();
    expectUntouched();

    microphone.present = true;
    microphone.sound = {0.5F};
    recordAgain();
    Bar().Back();
    expectUntouched();

    ASSERT_TRUE(QFile::rename(recordings::Folder(), Profile::DataPath("aside")));
    // A plain file now has the name of the folder, so no recording can be written inside it.
    WriteFile(recordings::Folder(), "no folder");
    recordAgain();
    Tap({"Zatrzymaj"});
    EXPECT_TRUE(screen.Shows("Audios"));
    expectUntouched();
}

TEST_F(TablesTest, TablesAreAddedMovedRenamedAndDeletedButNeverTheLast) {
    const auto openList = [&] {
        Tables().ShowAllTables();
        pickers.extraButton();
    };
    const auto press = [&](int row, ListController::Button button) {
        openList();
        Dialogs::Current().findChildren<ListController*>().last()->Press(row, button);
        screen.Settle();
    };
    Tap({"Narzędzia", "Nowa tablica"});
    Answer("Dom");
    // The new table is the third, at row 2, and one step up puts it between the other two.
    press(2, ListController::Button::Up);
    EXPECT_THAT(Stored(), ElementsAre("Napoje: a b c d", "Dom:", "Inne: x y"));

    press(0, ListController::Button::Delete);
    Tap({"Tak"});
    // The rows move up after a deletion, so row 0 is now "Dom". After it "Inne" alone is left.
    press(0, ListController::Button::Delete);
    Tap({"Tak"});
    EXPECT_FALSE(QFile::exists(Recording("a")));
    EXPECT_TRUE(QFile::exists(Recording("x")));

    press(0, ListController::Button::Edit);
    Answer("Szkoła");
    press(0, ListController::Button::Delete);
    EXPECT_TRUE(screen.Shows("Nie można usunąć ostatniej tablicy."));
    // Only the end is compared, since the new text can follow the old name instead of replacing
    // it.
    EXPECT_THAT(Stored(),
                ElementsAre(testing::Truly([](const QString& table) { return table.endsWith("Szkoła: x y"); })));
}

TEST_F(TablesTest, TheStoryWaitsForEachPhraseAndEndsWithItsTable) {
    Tap({"Czytaj wszystko"});
    // Two seconds pass and "b" is still not spoken: the story goes on when the speech finishes,
    // not after a fixed time. It speaks "a" although that entry has a recording.
    StepFor(Seconds{2});
    EXPECT_THAT(Spoken(), ElementsAre("a"));
    speech.Finish();
    StepFor(Seconds{0.7});
    EXPECT_THAT(Spoken(), ElementsAre("a", "b"));

    Tap({"Następna tablica"});
    // Finishing "b" would bring "c" next, but the change of table has ended the story.
    speech.Finish();
    StepFor(Seconds{2});
    EXPECT_THAT(Spoken(), ElementsAre("a", "b"));
}

TEST_F(TablesTest, ATableFromElsewhereJoinsTheOthersWhetherTheScreenIsOpenOrNot) {
    // The first table arrives while the screen is open, the second as JSON after it was left. Both
    // have to be added at the end of the stored tables.
    Tables().AddView(Table("Otwarte", {"o"}));
    Bar().GoHome();
    Tables().AddNewViewAndSave(Table("Zamknięte", {"z"}).GetJson());

    EXPECT_THAT(Stored(), ElementsAre("Napoje: a b c d", "Inne: x y", "Otwarte: o", "Zamknięte: z"));
}

TEST_F(TablesTest, HoldingATileWaitsForThePassword) {
    Lock("1234");
    screen.Hold("b");
    EXPECT_FALSE(Tables().InEditMode());
    Answer("1234");
    // The right password completes the hold that was waiting, so the tile at position 1 is
    // selected without being held again.
    EXPECT_TRUE(Tables().Editor()->IsSelected(1));
    EXPECT_THAT(Spoken(), IsEmpty());
}

}  // namespace
}  // namespace ovra::test
