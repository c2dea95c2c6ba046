/*
 * Checks that the app keeps no record of which symbols the user chooses. The fixture tests drive
 * the running app: they record uses or plant a file of them, restart, then look at both the
 * statistics in memory and the file on disk. The last test needs no app and checks only how the
 * most used symbol is picked from counts.
 */
#include <QDir>
#include <QFileInfo>

#include "settings/UserConfig.h"
#include "support/settings/SettingsBench.h"

namespace ovra::test {
namespace {

class UsageTest : public SettingsBench {
protected:
    [[nodiscard]] static SymbolUsage& Uses() { return UserConfig::Instance()->statistics; }

    QString file = Profile::DataPath(UserFiles::kStatistics);
};

TEST_F(UsageTest, ChosenSymbolsAreNotRecordedNorWrittenNorRead) {
    for (const int source : {PictogramStatistic::Sentence, PictogramStatistic::Tables, PictogramStatistic::Games}) {
        UserConfig::AddStatistic(5, source);
    }
    UserConfig::Instance()->SaveStatistics();
    EXPECT_TRUE(Uses().IsEmpty());
    EXPECT_EQ(UserConfig::GetMostWantedPictogram(), 0);
    // Leaves time for a delayed write, which would then show in the file after the restart.
    StepFor(Seconds{5});
    Restart();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_TRUE(Uses().IsEmpty());
}

TEST_F(UsageTest, AFileOfUsesThatAnEarlierVersionWroteIsDeletedAtTheNextStart) {
    const QByteArray earlier = R"([{"ID":4,"Array":[{"time":"2026-12-29T21:10:05.123Z","source":1}]}])";
    // The second content breaks off inside a record, so it is not valid JSON; it must be emptied
    // like the first, without being reported as damaged.
    for (const QByteArray& content : {earlier, QByteArray(R"([{"ID":4,"Array":[{"time":179)")}) {
        SCOPED_TRACE(content.toStdString());
        WriteFile(file, content);
        Restart();
        EXPECT_EQ(ReadFile(file), "") << "the uses are gone, and the empty file stays as every start makes it";
        EXPECT_TRUE(Uses().IsEmpty());
        EXPECT_TRUE(notices.damagedFiles.isEmpty()) << "nothing is set aside: a copy would keep what was said";
        // Comparing the whole listing also catches a visible copy under another name.
        EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{"statistics.cfg"});
    }
}

TEST(SymbolUsage, TheMostWantedSymbolHasTheMostUsesAndTheFirstOfThemWinsATie) {
    SymbolUsage usage;
    EXPECT_EQ(MostUsed(usage), 0);
    usage[8] = {{}, {}};
    usage[3] = {{}, {}};
    // Both have two uses; 8 was put in first and wins, though 3 is the smaller number.
    EXPECT_EQ(MostUsed(usage), 8);
    usage[3].append(PictogramStatistic{});
    EXPECT_EQ(MostUsed(usage), 3);
}

}  // namespace
}  // namespace ovra::test
