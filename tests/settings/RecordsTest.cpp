/*
 * Checks how tables of commands and lists of tasks are read from JSON, cleaned of symbols that are
 * gone, reset on a new day and written back. Each test puts raw text into the files of a temporary
 * profile, loads it, and compares either the objects or the exact bytes saved. A fake symbol
 * lookup decides which ids are gone, and tests change its answer between readings to imitate
 * deleting and restoring a symbol. Files that can't be read show up in the list of notices that
 * the bench collects.
 */
#include "settings/records/CommandView.h"
#include "settings/records/Recordings.h"
#include "settings/records/SymbolLookup.h"
#include "settings/records/TaskLists.h"
#include "support/framework/FrameworkBench.h"

namespace ovra::test {
namespace {

constexpr int kGone = 99;
constexpr qint64 kPictureSize = 5000;

class FakeSymbols : public SymbolLookup {
public:
    // Tests may change this between two readings; a single id is gone at a time, so setting
    // another one brings the former back.
    int gone = kGone;

    std::shared_ptr<IInitData> FindSymbol(int /*id*/) const override { return nullptr; }
    bool IsGone(int id) const override { return id == gone; }
    // Negative ids stand for the user's own pictures, the only ones that add to a table's size.
    qint64 OwnPictureSize(int id) const override { return id < 0 ? kPictureSize : 0; }
};

class RecordsTest : public FrameworkBench {
protected:
    FakeSymbols symbols;
    QString tables = Profile::DataPath("Commands/views");
    // `TaskLists` is given no path when it loads, so this has to be the very file that it opens by
    // itself.
    QString templates = Profile::DataPath("Tasks/templates");
};

TEST_F(RecordsTest, TablesAreWrittenInTheirFormWithoutSymbolsThatAreGone) {
    // The record is untidy on purpose: keys in another order, no audioPath, a fractional id and a
    // symbol that is gone. Saved again, 4.7 has become 4, the entry with 99 has left, the keys
    // stand in their fixed order and a null list is still null.
    WriteFile(tables,
              R"([{"commands":[{"command":"Pić","pictogramID":4.7},{"pictogramID":99,"command":""}],"name":"Dom"},
                          {"name":"","commands":null}])");
    ASSERT_TRUE(SaveTables(tables, LoadTables(tables)));
    EXPECT_EQ(ReadFile(tables), R"([{"name":"Dom","commands":[{"pictogramID":4,"command":"Pić","audioPath":""}]},)"
                                R"({"name":"","commands":null}])");
    SaveTables(tables, {});
    EXPECT_EQ(ReadFile(tables), "null");
}

TEST_F(RecordsTest, DamagedFilesAreSetAsideBeforeAnythingIsSavedOverThem) {
    // In turn: text cut off in the middle, an object where a list belongs, and a name that is a
    // number. The last is valid JSON, so parsing alone would not find it.
    for (const QByteArray content : {R"([{"name":"Do)", R"({"name":"Dom"})", R"([{"name":3,"commands":[]}])"}) {
        WriteFile(tables, content);
        WriteFile(templates, content);
        EXPECT_TRUE(LoadTables(tables).isEmpty());
        TaskLists().LoadFromFile();

        ASSERT_EQ(notices.damagedFiles.size(), 2) << content.toStdString();
        // The exchange empties the notices while walking them, so the next round again counts just
        // its own two files.
        for (const QString& kept : std::exchange(notices.damagedFiles, {})) {
            EXPECT_EQ(ReadFile(kept), content);
        }
    }
}

TEST_F(RecordsTest, ATablesSizeCountsOwnPicturesOnceAndOnlyRealRecordings) {
    const QString recording = recordings::NewPath();
    const QString secret = Profile::DataPath("secret");
    WriteFile(recording, QByteArray(300, 'a'));
    WriteFile(secret, QByteArray(70, 's'));

    CommandView table;
    // Of the four paths only the first counts: the second lies outside the recordings folder, the
    // third leaves it through "..", and the last has no file behind it. All four entries share
    // picture -2, so the expected size holds 5000 once, plus 300 and the length of the JSON.
    for (const QString& path : {recording, secret, recordings::Folder() + "/../secret", recordings::NewPath()}) {
        CommandPictogram& entry = table.commands.emplace_back(-2, "a");
        entry.audioPath = path;
        EXPECT_EQ(entry.HasRecording(), path == recording) << path.toStdString();
    }
    EXPECT_EQ(table.GetSize(), kPictureSize + 300 + WriteJson(table.GetJson()).size());
}

TEST_F(RecordsTest, ANewDayResetsTemplatesButNotTemporaryTasks) {
    // Four day flags stand for the first days of the week from Sunday, so the second and fourth
    // give Monday and Wednesday. Symbol 99 is gone, which leaves one step.
    const QByteArray stored = R"([{"name":"Rano","startTime":"07:30:00","endTime":"19:05:09","isTimeRelated":true,
        "currentDay":31,"registerID":5,"days":[false,true,false,true],
        "pictograms":[{"isDone":true,"pictogram":4},{"isDone":true,"pictogram":99}]}])";
    WriteFile(templates, stored);
    WriteFile(Profile::DataPath("Tasks/tasks"), stored);

    TaskLists lists;
    // The stored day is 31, the same as this date, so nothing is reset and the remaining step is
    // still ticked.
    lists.LoadFromFile(QDate(2025, 1, 31));
    ASSERT_EQ(lists.templates.size(), 1);
    EXPECT_TRUE(lists.templates[0].IsDone());
    EXPECT_EQ(lists.templates[0].GetSchedule(true), "Pon. | Śro. | ");

    // A one-off copy starts unticked and without a schedule but keeps the register id.
    const Task copy = lists.templates[0].OneOffCopy();
    EXPECT_FALSE(copy.IsDone() || copy.IsScheduled());
    EXPECT_EQ(copy.registerID, 5);

    // Day 1 differs from the stored 31, so the template loses its ticks and its register id, and
    // loading writes this to the file at once, with the days filled up to seven. The temporary
    // task came from the same text and keeps its tick.
    lists.LoadFromFile(QDate(2025, 2, 1));
    EXPECT_TRUE(lists.tasks.at(0).IsDone());
    EXPECT_EQ(ReadFile(templates),
              R"([{"name":"Rano","startTime":"07:30:00","endTime":"19:05:09","isTimeRelated":true,"currentDay":1,)"
              R"("registerID":-1,"days":[false,true,false,true,false,false,false],)"
              R"("pictograms":[{"isDone":false,"pictogram":4}]}])");
}

TEST_F(RecordsTest, TasksDefaultWhatTheirRecordLacksAndDropTemporaryTasksWithNothingLeftToTick) {
    // The second template has nine day flags. The first and the seventh give Sunday and Saturday,
    // and the two past the week are ignored. The first template has no steps at all and stays,
    // unlike a temporary task whose only symbol is gone.
    WriteFile(templates, R"([{"name":"Bez niczego"},
        {"name":"Tydzień","startTime":"07:05:00","days":[true,false,false,false,false,false,true,true,true]}])");
    WriteFile(Profile::DataPath("Tasks/tasks"), R"([{"name":"Zniknęło","pictograms":[{"pictogram":99}]},
        {"name":"Zostaje","pictograms":[{"pictogram":4}]}])");
    // Times keep their form in a language that writes them otherwise.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Finnish));

    TaskLists lists;
    lists.LoadFromFile(QDate(2025, 3, 31));
    // The default locale belongs to the whole process, so it is put back before any assertion
    // could leave the test early.
    QLocale::setDefault(previous);
    EXPECT_TRUE(notices.damagedFiles.isEmpty());
    ASSERT_EQ(lists.templates.size(), 2);
    EXPECT_EQ(lists.templates[0].startTime, QTime(0, 0));
    EXPECT_FALSE(lists.templates[0].IsScheduled());
    EXPECT_EQ(lists.templates[1].GetSchedule(true), "Nie. | Sob. | ");
    ASSERT_EQ(lists.tasks.size(), 1);
    EXPECT_EQ(lists.tasks[0].name, "Zostaje");
    EXPECT_THAT(ReadFile(templates).toStdString(),
                testing::HasSubstr(R"("startTime":"07:05:00","endTime":"00:00:00")"));

    // The 31st of a later month is the day of the last reset still.
    lists.templates[1].pictograms.append({.pictogram = 4, .isDone = true});
    // The list was read on the 31st of March, so the tick is saved beside day 31 and the reading
    // in May finds the same number.
    lists.SaveToFile();
    lists.LoadFromFile(QDate(2025, 5, 31));
    EXPECT_TRUE(lists.templates[1].IsDone());
}

TEST_F(RecordsTest, TasksReadAgainAreThoseOfTheFileAsItIsNow) {
    WriteFile(templates, R"([{"name":"Rano","pictograms":[{"pictogram":4},{"pictogram":7}]}])");
    TaskLists lists;
    lists.LoadFromFile(QDate(2025, 1, 2));
    ASSERT_EQ(lists.templates.size(), 1);
    EXPECT_EQ(lists.templates[0].pictograms.size(), 2);

    // The same text, after a symbol of it was deleted.
    symbols.gone = 7;
    // The file is the same as at the last reading, yet one step fewer is expected: what was read
    // before can't be reused on the strength of the text alone.
    lists.Read(QDate(2025, 1, 2));
    ASSERT_EQ(lists.templates.size(), 1);
    EXPECT_EQ(lists.templates[0].pictograms.size(), 1);

    // Another text of the same length, and no file at all.
    const QByteArray written = ReadFile(templates);
    QByteArray other = written;
    // The new name has four letters like the old one, so the size of the file can't give the
    // change away.
    other.replace("Rano", "Noc!");
    WriteFile(templates, other);
    lists.Read(QDate(2025, 1, 2));
    ASSERT_EQ(lists.templates.size(), 1);
    EXPECT_EQ(lists.templates[0].name, "Noc!");
    QFile::remove(templates);
    lists.Read(QDate(2025, 1, 2));
    EXPECT_TRUE(lists.templates.isEmpty());

    // What was written is what is read back.
    WriteFile(templates, written);
    lists.Read(QDate(2025, 1, 2));
    lists.templates[0].name = "Wieczór";
    lists.SaveToFile();
    // The emptied object no longer holds the new name, so the value below has to come from the
    // reading.
    lists = {};
    lists.Read(QDate(2025, 1, 2));
    ASSERT_EQ(lists.templates.size(), 1);
    EXPECT_EQ(lists.templates[0].name, "Wieczór");
    EXPECT_EQ(lists.templates[0].pictograms.size(), 1);
}

TEST_F(RecordsTest, TasksReadAgainFollowTheirSymbolsWhenOneComesBack) {
    const QDate day(2025, 1, 2);
    // An empty list gives a default task here, so a failed reading counts as 0 steps instead of
    // stopping the program.
    const auto steps = [](const TaskLists& lists) { return lists.templates.value(0).pictograms.size(); };

    // Read while a symbol was missing, then with the symbol back, as after a restore: the file still names it.
    WriteFile(templates, R"([{"name":"Rano","pictograms":[{"pictogram":4},{"pictogram":7}]}])");
    symbols.gone = 7;
    TaskLists lists;
    lists.Read(day);
    EXPECT_EQ(steps(lists), 1);
    symbols.gone = kGone;
    // Two steps can return only if the first reading left the missing symbol's entry in the file.
    lists.Read(day);
    EXPECT_EQ(steps(lists), 2);

    // Written while it was missing: the file no longer names it, so neither does the next reading.
    WriteFile(templates, R"([{"name":"Noc","pictograms":[{"pictogram":4},{"pictogram":7}]}])");
    lists.Read(day);
    ASSERT_EQ(steps(lists), 2);
    symbols.gone = 7;
    // Both steps are still in memory at this point; the symbol is left out because it is gone at
    // the time of saving.
    lists.SaveToFile();
    symbols.gone = kGone;
    lists.Read(day);
    EXPECT_EQ(steps(lists), 1);
}

TEST(TaskRecords, ATimeIsReadInItsOneFormOnly) {
    // An invalid time marks a text that must be refused: hours past 23, minutes past 59, a missing
    // digit, other separators, no seconds, a trailing space or a letter.
    for (const auto& [text, time] : {std::pair{"00:00:00", QTime(0, 0)},
                                     {"23:59:59", QTime(23, 59, 59)},
                                     {"07:05:30", QTime(7, 5, 30)},
                                     {"24:00:00", QTime()},
                                     {"07:60:00", QTime()},
                                     {"7:05:00", QTime()},
                                     {"07.05.00", QTime()},
                                     {"07:05", QTime()},
                                     {"07:05:00 ", QTime()},
                                     {"0a:05:00", QTime()}}) {
        const Json record = Json::parse(std::string(R"({"startTime": ")") + text + "\"}");
        if (time.isValid()) {
            EXPECT_EQ(Task(record).startTime, time) << text;
        } else {
            // The braces matter: as a statement of its own, `Task(record);` would declare a new
            // variable called record instead of building a task from the JSON.
            EXPECT_THROW(Task{record}, Json::exception) << text;
        }
    }
}

}  // namespace
}  // namespace ovra::test
