#include "platform/Json.h"
#include "settings/UserConfig.h"
#include "support/settings/SettingsBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class UsageTest : public SettingsBench {
protected:
    [[nodiscard]] static SymbolUsage& Uses() { return UserConfig::Instance()->statistics; }

    [[nodiscard]] static QList<int> Sources(int symbol) {
        QList<int> sources;
        for (const PictogramStatistic& use : Uses().Value(symbol)) {
            sources.append(use.source);
        }
        return sources;
    }

    [[nodiscard]] static QByteArray Use(const QDateTime& time, int source) {
        return WriteJson(PictogramStatistic{time, source}.GetJson());
    }

    QString file = Profile::DataPath(UserFiles::kStatistics);
};

TEST_F(UsageTest, UsesAreWrittenAfterARunOfTapsInTheirFormAndComeBackAfterARestart) {
    EXPECT_EQ(ReadFile(file), "");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    UserConfig::AddStatistic(5, PictogramStatistic::Sentence);
    UserConfig::AddStatistic(9, PictogramStatistic::Tables);
    UserConfig::AddStatistic(5, PictogramStatistic::Games);
    StepFor(Seconds{1});
    EXPECT_EQ(ReadFile(file), "") << "written at the tap";
    StepFor(Seconds{3});

    const std::optional<Json> written = ParseJson(ReadFile(file));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->size(), 2);
    EXPECT_EQ((*written)[0]["ID"], 5);
    EXPECT_EQ((*written)[1]["ID"], 9);
    const Json& first = (*written)[0]["Array"][0];
    EXPECT_EQ(first["source"], 1);
    const QString time = first["time"].get<QString>();
    EXPECT_TRUE(time.endsWith('Z')) << time.toStdString();
    EXPECT_GE(QDateTime::fromString(time, Qt::ISODateWithMs), before);

    UserConfig::AddStatistic(7, PictogramStatistic::Sentence);
    // Not yet written: the end of the scene writes it, as a quit does.
    Restart();
    EXPECT_EQ(Uses().Keys(), QList<int>({5, 9, 7}));
    EXPECT_THAT(Sources(5), ElementsAre(1, 3));
    EXPECT_THAT(Sources(9), ElementsAre(2));
    EXPECT_GE(Uses().Value(5).first().time, before);
}

TEST_F(UsageTest, UsesOlderThanAYearAreForgottenWhenTheFileIsWritten) {
    const QDateTime now = QDateTime::currentDateTime();
    WriteFile(file, "[{\"ID\":1,\"Array\":[" + Use(now.addDays(-400), 1) + ',' + Use(now.addDays(-10), 2) +
                        "]},{\"ID\":2,\"Array\":[" + Use(now.addDays(-366), 3) + "]}]");
    Restart();
    EXPECT_EQ(Uses().Keys(), QList<int>({1, 2})) << "all are shown until the next save";
    UserConfig::AddStatistic(3, PictogramStatistic::Sentence);
    Restart();
    EXPECT_EQ(Uses().Keys(), QList<int>({1, 3}));
    EXPECT_THAT(Sources(1), ElementsAre(2));
}

TEST_F(UsageTest, ADamagedFileIsSetAsideAndTheUsesStartAfresh) {
    const QByteArray good = "[{\"ID\":4,\"Array\":[" + Use(QDateTime::currentDateTime(), 1) + "]}]";
    for (const QByteArray& content :
         {QByteArray(R"([{"ID":4,"Array":[{"time":"2026)"), QByteArray(R"({"ID":4})"),
          QByteArray(R"([{"ID":"cztery","Array":[]}])"), QByteArray(R"([{"ID":4,"Array":[{"source":1}]}])"),
          QByteArray(R"([{"ID":4,"Array":[{"time":"wczoraj","source":1}]}])"),
          good.sliced(0, good.indexOf("source")) + R"("source":"jeden"}]}])"}) {
        SCOPED_TRACE(content.toStdString());
        WriteFile(file, content);
        Restart();
        EXPECT_TRUE(Uses().IsEmpty());
        ASSERT_EQ(notices.damagedFiles.size(), 1);
        const QString kept = std::exchange(notices.damagedFiles, {}).first();
        EXPECT_EQ(ReadFile(kept), content);

        UserConfig::AddStatistic(4, PictogramStatistic::Tables);
        StepFor(Seconds{4});
        EXPECT_EQ(ReadFile(kept), content);
        Restart();
        EXPECT_THAT(Sources(4), ElementsAre(2));
        QFile::remove(kept);
        QFile::remove(file);
    }
    log.Take(LogType::Warning);
}

TEST_F(UsageTest, TheMostWantedSymbolHasTheMostUsesAndTheFirstOfThemWinsATie) {
    EXPECT_EQ(UserConfig::GetMostWantedPictogram(), 0);
    for (const int id : {8, 3, 3, 8}) {
        UserConfig::AddStatistic(id, PictogramStatistic::Tables);
    }
    EXPECT_EQ(UserConfig::GetMostWantedPictogram(), 8);
    UserConfig::AddStatistic(3, PictogramStatistic::Games);
    EXPECT_EQ(UserConfig::GetMostWantedPictogram(), 3);
}

TEST_F(UsageTest, NoUsesAreWrittenAsNull) {
    UserConfig::AddStatistic(6, PictogramStatistic::Sentence);
    Uses().Clear();
    UserConfig::Instance()->SaveStatistics();
    Restart();
    EXPECT_EQ(ReadFile(file), "null");
    EXPECT_TRUE(Uses().IsEmpty());
    EXPECT_TRUE(notices.damagedFiles.isEmpty());
}

}  // namespace
}  // namespace ovra::test
