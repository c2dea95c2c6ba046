/*
 * Exercises the communication tables from the starter set to recorded phrases, and the enlarged
 * sentence of the board. Most steps go through captions on the screen, while results are read from
 * the current table, the stored files and the fake speech, audio and microphone. The last fixture
 * swaps the fakes for real audio devices on a null sound card, so a tone can be recorded and
 * played back. Opening the tables launches the app anew, so a second call within a test also
 * checks what was stored.
 */
#include "communication/board/View_Main.h"
#include "communication/tables/P_MessageDisplay.h"
#include "communication/tables/View_Communicate.h"
#include "data/Data.h"
#include "platform/AudioClip.h"
#include "platform/Profile.h"
#include "platform/desktop/LoadedMedia.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"
#include "support/platform/NullSoundCard.h"
#include "support/platform/Tools.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class TablesJourney : public Journey {
protected:
    void OpenTables() {
        LaunchAtHome();
        Tap("Tablice komunikacyjne");
    }

    void Taps(const QStringList& polishNames) {
        for (const QString& name : polishNames) {
            Tap(name);
        }
    }

    /// Keeps the entry's phrase.
    void OpenRecorderFor(const QString& phrase) {
        // Return accepts the phrase unchanged, and "Tak" then leads on to the recorder, so the
        // caller can tap "Nagrywaj" next.
        Screen().Hold(phrase);
        Tap("Zmień");
        Screen().Press(Qt::Key_Return);
        Tap("Tak");
    }

    // The reference points into the current shelf, so ask again after a launch or a change of
    // table instead of keeping it.
    [[nodiscard]] static const CommandView& Table() { return View_Communicate::Instance()->Shelf().GetCurrentView(); }

    [[nodiscard]] static QStringList Phrases(const CommandView& table) {
        QStringList phrases;
        for (const CommandPictogram& entry : table.commands) {
            phrases.append(entry.command);
        }
        return phrases;
    }

    void Look(const QString& name) {
        for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("tables-%1-%2").arg(name).arg(size.width()));
        }
    }
};

TEST_F(TablesJourney, TheStandardTableSpeaksAndTheStarterSetAddsSixFullTables) {
    OpenTables();
    EXPECT_EQ(Table().name, "Standard");
    Screen().Tap("Jestem głodny");
    EXPECT_TRUE(StepUntil([&] { return speech->spoken.contains("Jestem głodny"); }));

    Taps({"Narzędzia", "Dodaj zestaw startowy", "Tak"});
    Look("standard");
    QList<qsizetype> pictured;
    for (const CommandView& table : View_Communicate::GetAllTables()) {
        // Counts the entries whose pictogram has an image. The list holds the standard table first
        // and then the six of the starter set, so an entry that loses its picture lowers one of
        // the seven numbers.
        pictured.append(std::ranges::count_if(table.commands, [](const CommandPictogram& entry) {
            return !Data::GetPictogram(entry.pictogramID)->GetImage().isEmpty();
        }));
    }
    EXPECT_THAT(pictured, ElementsAre(16, 16, 8, 10, 5, 3, 5));
}

TEST_F(TablesJourney, AnEntryIsAddedRecordedAndMovedAndSurvivesARestart) {
    OpenTables();
    Taps({"Narzędzia", "Nowa tablica"});
    Screen().Type("Dom");
    Screen().Press(Qt::Key_Return);
    Look("empty");

    Taps({"Tryb edycji", "Dodaj"});
    Screen().Tap("ja");
    Tap("Gotowe");
    Screen().Type("to ja");
    Screen().Press(Qt::Key_Return);
    microphone->sound = {0.5F};
    Taps({"Tak", "Nagrywaj", "Zatrzymaj"});
    ASSERT_EQ(Table().commands.size(), 1);
    // A copy, because the entry is about to be moved and the app restarted; the copy is what the
    // reloaded entry is compared with.
    const CommandPictogram entry = Table().commands.first();
    Screen().Hold(entry.command);
    Taps({"Przenieś", "Standard", "Następna tablica"});
    Screen().Tap("Zaznacz: " + entry.command);
    // "Dzień dobry" is the first phrase of the standard table, so after the insertion the moved
    // entry is the first one there.
    Taps({"Wstaw przed", "Dzień dobry", "Standard"});
    Look("picker");
    Tap("Edytuj");
    Look("list");

    OpenTables();
    EXPECT_EQ(Table().commands.first().GetJson(), entry.GetJson());
    Screen().Tap(entry.command);
    // The frame count tells the recording from other sounds: it has its full length of 100,000
    // frames although the microphone delivered a single sample.
    EXPECT_TRUE(StepUntil([&] { return audio->playing && audio->played.last().Frames() == 100'000; }));

    Screen().Hold(entry.command);
    Taps({"Usuń", "Tak"});
    OpenTables();
    EXPECT_EQ(Table().commands.size(), 16);
    // The copy still names the recording, so this shows that deleting the entry removed the sound
    // itself and not just the table's reference to it.
    EXPECT_FALSE(entry.HasRecording());
}

TEST_F(TablesJourney, TheStandardTableIsMadeInTheInterfaceLanguage) {
    LaunchAtHome();
    // The language changes before the tables are first opened, because the phrases of the standard
    // table are fixed when it is made.
    Lang::SetLanguage("Ukrainian");
    Taps({"Tablice komunikacyjne", "Narzędzia", "Dodaj zestaw startowy", "Tak"});
    EXPECT_EQ(Table().name, "Standard");
    EXPECT_EQ(Phrases(Table()), QStringList({"Добрий день", "Дякую", "Я", "Ти", "Я хочу їсти", "Ти мені подобаєшся",
                                             "Я думаю", "Ні", "Так", "Не хочу", "Я хочу пити", "Я хочу гратися",
                                             "Я хочу бігати", "Я хочу читати", "Я маю запитання", "Мені весело"}));
    // The starter set is kept as it is written, whatever the language.
    const QList<CommandView> tables = View_Communicate::GetAllTables();
    ASSERT_EQ(tables.size(), 7);
    EXPECT_EQ(tables[1].name, "Zwroty");
    EXPECT_EQ(Phrases(tables[1]).first(2), QStringList({"dzień dobry", "dziękuję"}));

    Screen().Hold("Дякую");
    StepFor(Seconds{5});
    Look("edit");
    Tap("Tryb edycji");
    OpenRecorderFor("Дякую");
    microphone->sound = {0.5F};
    Tap("Nagrywaj");
    // Recording is stopped after about four seconds, yet the file checked below has the full
    // length: 100,000 frames for ten seconds, so 10,000 a second.
    StepFor(Seconds{4});
    Look("record");
    Tap("Zatrzymaj");

    const CommandPictogram& entry = Table().commands[1];
    EXPECT_EQ(entry.command, "Дякую");
    ASSERT_TRUE(entry.HasRecording());
    const std::optional<AudioClip> recording = DecodeWav(ReadFile(entry.audioPath));
    ASSERT_TRUE(recording);
    // The whole ten seconds, of which only what the microphone heard is not silent.
    EXPECT_EQ(recording->Frames(), 100'000);
    // The single sample of 0.5 comes first and the rest is filled with silence. The tolerance
    // leaves room for rounding in the file.
    EXPECT_NEAR(recording->samples.first(), 0.5, 0.001);
    EXPECT_EQ(recording->samples.last(), 0);
    // The path stands in the stored tables exactly once, so one entry alone refers to the
    // recording.
    EXPECT_EQ(ReadFile(Profile::DataPath(UserFiles::kCommandsViews)).count(entry.audioPath.toUtf8()), 1);

    Tap("Tryb edycji");
    // Cleared so that the empty list below proves that the recording was played instead of the
    // phrase being spoken.
    speech->spoken.clear();
    Screen().Tap("Дякую");
    EXPECT_TRUE(StepUntil([&] { return audio->playing; }));
    EXPECT_EQ(audio->played.last().samples, recording->samples);
    EXPECT_THAT(speech->spoken, testing::IsEmpty());
}

TEST_F(TablesJourney, TheEnlargedSentenceLeavesTheBoardTheCurrentScreen) {
    LaunchAtHome();
    Tap("Książka komunikacyjna");
    for (const char* word : {"ja", "czynności", "chcieć"}) {
        Screen().Tap(word);
    }
    Taps({"Narzędzia", "Powiększ wyrażenie"});
    Look("sentence");
    Screen().Press(Qt::Key_Escape);
    EXPECT_FALSE(P_MessageDisplay::Instance()->IsActive());
    EXPECT_TRUE(View_Main::Instance()->IsActive());

    // Choosing edit mode from the enlarged sentence has to close it and reach the board beneath.
    // The tap after the checks switches edit mode off again for the next part.
    Taps({"Narzędzia", "Powiększ wyrażenie", "Tryb edycji"});
    EXPECT_FALSE(P_MessageDisplay::Instance()->IsActive());
    EXPECT_TRUE(View_Main::Instance()->InEditMode());
    Tap("Tryb edycji");

    Taps({"Narzędzia", "Powiększ wyrażenie"});
    // Going home must close both layers, the enlarged sentence and the board under it.
    View_LeftMenu::Instance()->GoHome();
    EXPECT_FALSE(P_MessageDisplay::Instance()->IsActive());
    EXPECT_FALSE(View_Main::Instance()->IsActive());
}

/// The microphone is the null sound card's own output.
class RealRecordingTest : public TablesJourney {
protected:
    Devices MakeDevices() override {
        Devices devices = Journey::MakeDevices();
        devices.audio = std::make_unique<LoadedAudioOutput>();
        devices.microphone = std::make_unique<LoadedMicrophone>();
        // The pointer is taken before the devices are returned, since ownership leaves with them.
        // It is valid only as long as their new owner keeps the microphone.
        realMicrophone = devices.microphone.get();
        return devices;
    }

    /// As sox reads it.
    [[nodiscard]] static double StrongestFrequency(const QString& file) {
        // With sh -c the first argument after the script becomes $0, which passes the file name
        // without quoting trouble. sox writes its statistics to the error stream, hence the
        // redirection.
        const QByteArray spectrum = RunTool("sh", {"-c", "sox \"$0\" -n stat -freq 2>&1", file});
        std::pair<double, double> strongest;
        for (const QByteArray& line : spectrum.split('\n')) {
            // A spectrum row has two cells, frequency and strength. They are swapped because pairs
            // compare by their first member: "440 12.5" becomes {12.5, 440}, and the largest pair
            // carries the strongest frequency as its second value.
            if (const QList<QByteArray> cells = line.simplified().split(' '); cells.size() == 2) {
                strongest = std::max(strongest, {cells[1].toDouble(), cells[0].toDouble()});
            }
        }
        return strongest.second;
    }

    NullSoundCard card;
    Microphone* realMicrophone = nullptr;
};

TEST_F(RealRecordingTest, AToneIsRecordedAndPlayedBack) {
    const QString tone = folder.filePath("tone.wav");
    // A minute of tone outlasts the recording, so it cannot run out while the test waits.
    RunTool("sox", {"-n", "-r", "44100", "-b", "16", tone, "synth", "60", "sine", "440", "vol", "0.5"});
    OpenTables();
    OpenRecorderFor("Dzień dobry");
    QProcess source;
    source.start("paplay", {"--latency-msec=50", tone});
    // The tone must be sounding before the recording starts, or the file would begin with silence.
    ASSERT_TRUE(StepUntil([&] { return card.LoudTime() > 0.1; }));

    Tap("Nagrywaj");
    ASSERT_TRUE(StepUntil([&] { return realMicrophone->Recorded().Length() > 1.5; }));
    // The source is stopped and waited for before the playback, so the sound measured later can
    // come only from the app.
    source.kill();
    source.waitForFinished();
    Tap("Zatrzymaj");

    const QString file = Table().commands.first().audioPath;
    EXPECT_NEAR(StrongestFrequency(file), 440, 5);
    // Little more than 1.5 seconds were needed from the microphone, but the file again has the
    // full 100,000 samples.
    EXPECT_EQ(RunTool("sox", {"--info", "-s", file}).trimmed(), "100000");

    // The loud time keeps adding up over the test, so playback is judged by the growth: more than
    // one second on top of what the tone already gave.
    const double heardBefore = card.LoudTime();
    Screen().Tap("Dzień dobry");
    EXPECT_TRUE(StepUntil([&] { return card.LoudTime() > heardBefore + 1; }));
}

}  // namespace
}  // namespace ovra::test
