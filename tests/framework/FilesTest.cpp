/*
 * Exercises saving, JSON loading, the read queue and the preferences on real files in the bench's
 * folder. Tests write a file, call IO or Preferences, then compare the disk with what the bench
 * noted in notices. A lowered file-size limit of the process plays the full disk, so it is set
 * just around the call under test. Counts of notices and files are exact, so an extra message or a
 * left-over file fails a test too.
 */
#include <csignal>

#include <sys/resource.h>

#include "framework/files/JsonRecords.h"
#include "support/framework/FrameworkBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

using FilesTest = FrameworkBench;

TEST_F(FilesTest, ASaveThatDoesNotFitIsReportedAndKeepsTheOldFile) {
    const QString path = Profile::DataPath("Views/Standard");
    ASSERT_TRUE(IO::SaveToFile(path, QString("old")));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Past the limit a write raises SIGXFSZ, which ends the process by default; ignored, it makes
    // the write fail with an error instead. The hard limit stays as it was, since lowering it
    // could not be undone without privileges. The usual limit returns before each check because it
    // covers every file the process writes.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int size : {1'000, 16'000, 100'000}) {
        const rlimit full{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const bool saved = IO::SaveToFile(path, QByteArray(size, 'x'));
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(saved) << size;
    }

    EXPECT_EQ(ReadFile(path), "old");
    ASSERT_EQ(notices.fileFailures.size(), 3);
    for (const FileFailure& failure : notices.fileFailures) {
        EXPECT_EQ(failure.name, "data/Views/Standard");
        EXPECT_EQ(failure.fault, FileFault::NoRoom);
    }
    // The failed saves must leave no partial file beside the old one.
    EXPECT_EQ(IO::CountFiles(Profile::DataPath("Views")), 1);
}

// A list that the user emptied must not come back at the next start.
TEST_F(FilesTest, AnEmptyContentReplacesTheOldOne) {
    const QString path = Profile::DataPath("Views/Standard");
    ASSERT_TRUE(IO::SaveToFile(path, QString("old")));

    EXPECT_TRUE(IO::SaveToFile(path, QByteArray()));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_FALSE(IO::SaveToFile(QString(), QByteArray("x")));
    EXPECT_THAT(notices.fileFailures, testing::IsEmpty());
}

TEST_F(FilesTest, TheUserIsShownAFileByItsPathBelowItsFolder) {
    const QDir root(folder.path());
    // A path in the bench's folder is shown from that folder on, after .. is resolved:
    // data/../outside/../data/x becomes data/x. A path elsewhere shrinks to its file name.
    const QList<std::pair<QString, QString>> cases{
        {Profile::DataPath("CONFIG/favourites.cfg"), "data/CONFIG/favourites.cfg"},
        {Profile::Paths().preferences, "preferences.ini"},
        {Profile::Paths().gallery + "/OVRA/board.png", "storage/Pictures/OVRA/board.png"},
        {root.filePath("data/../outside/../data/x"), "data/x"},
        {"/elsewhere/report.pdf", "report.pdf"},
    };
    for (const auto& [path, shown] : cases) {
        EXPECT_EQ(IO::ShownName(path), shown) << path.toStdString();
    }
}

TEST_F(FilesTest, ADamagedUserFileIsSetAsideAndNoneIsOverwritten) {
    const QString path = Profile::DataPath("tables");
    const auto load = [&](const QByteArray& content) {
        WriteFile(path, content);
        return IO::LoadUserJson(path, [](const Json& json) { return RequireInt(Member(json, "n")) == 1; });
    };

    EXPECT_EQ(load(""), IO::Loaded::Missing);
    EXPECT_EQ(load("null"), IO::Loaded::Missing);
    EXPECT_EQ(load("\xEF\xBB\xBF{\"n\":1}"), IO::Loaded::Read);
    // Text that breaks off, a value of the wrong type and 100,000 nested brackets all have to end
    // in the same answer.
    for (const QByteArray& damaged : {QByteArray("{\"n\":"), QByteArray("{\"n\":[]}"), QByteArray(100'000, '[')}) {
        EXPECT_EQ(load(damaged), IO::Loaded::Damaged);
        EXPECT_EQ(ReadFile(notices.damagedFiles.last()), damaged);
    }
    // One file for each damaged content: they get separate names, and none is left at the original
    // path.
    EXPECT_EQ(IO::CountFiles(Profile::Paths().data), 3);
}

TEST_F(FilesTest, AFileReadInPartIsCopiedAsideOnceBeforeTheFirstSaveOverIt) {
    const QString path = Profile::DataPath("tables");
    WriteFile(path, "[1,\"x\"]");
    IO::KeepBeforeWriting(path);

    // While the copy cannot be written, neither is the file.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    // Two bytes hold neither the copy of seven bytes nor the new content of three; the fault
    // KeptUnread tells that the copy was what failed.
    const rlimit full{2, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_FALSE(IO::SaveToFile(path, QString("[1]")));
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(ReadFile(path), "[1,\"x\"]");
    ASSERT_EQ(notices.fileFailures.size(), 1);
    EXPECT_EQ(notices.fileFailures[0].fault, FileFault::KeptUnread);

    // The failed attempt must not use up the mark set by KeepBeforeWriting: this save makes the
    // copy, and the next one makes none.
    EXPECT_TRUE(IO::SaveToFile(path, QString("[1]")));
    EXPECT_TRUE(IO::SaveToFile(path, QString("[2]")));
    EXPECT_EQ(ReadFile(path), "[2]");
    ASSERT_EQ(notices.damagedFiles.size(), 1);
    EXPECT_EQ(ReadFile(notices.damagedFiles[0]), "[1,\"x\"]");
    EXPECT_EQ(IO::CountFiles(Profile::Paths().data), 2);
}

TEST_F(FilesTest, RemovingEmptyFoldersStopsInsideTheDataFolder) {
    WriteFile(Profile::DataPath("a/b/one"), "1");
    WriteFile(Profile::DataPath("a/b/two"), "2");

    // The answer is the topmost path removed. While two exists, b stays; after that b and a are
    // empty and go as well.
    EXPECT_EQ(IO::RemoveFileWithEmptyDirectories(Profile::DataPath("a/b/one")), Profile::DataPath("a/b/one"));
    EXPECT_EQ(IO::RemoveFileWithEmptyDirectories(Profile::DataPath("a/b/two")), Profile::DataPath("a"));
    EXPECT_TRUE(QFile::exists(Profile::Paths().data));
}

TEST_F(FilesTest, TheQueueServesByPriorityWithinItsBudgetAndSurvivesACallback) {
    const QString path = Profile::DataPath("file");
    WriteFile(path, "bytes");
    QStringList served;
    const auto note = [&](const std::optional<QByteArray>& bytes, IO::Tag tag) {
        served.append(QString::number(*tag) + bytes.value_or(" none"));
        if (tag == 3U) {
            throw std::runtime_error("broken");
        }
    };
    // A budget of zero still serves one request a frame, so two steps take 3, which has priority,
    // and then 2, although the callback for 3 throws.
    IO::Instance()->iterationTime = {};
    for (const quint64 tag : {1, 2, 3, 4}) {
        IO::AddRequest(&owner, path, note, tag, tag == 3);
    }

    EXPECT_TRUE(IO::CancelRequestByInt(1));
    StepFrames(2);
    // The request cancelled by its tag gets no call at all, but the waiting 4 is answered without
    // bytes.
    IO::CancelAllRequests();
    StepFrames();

    EXPECT_THAT(served, ElementsAre("3bytes", "2bytes", "4 none"));
    EXPECT_TRUE(loop.IsAsleep());
}

TEST_F(FilesTest, PreferencesKeepTheirTypesAndWhatIsReadableOfADamagedFile) {
    const QString path = Profile::Paths().preferences;
    Preferences::SetString("USER_ID", "12");
    Preferences::SetInt("odd=key", -3);
    Preferences::SetString("text", "two\nlines ż");
    WriteFile(path, ReadFile(path) + "\xFF noise");

    const Preferences reread(path);

    // A stored string is not turned into a number, even if it reads as one, so the default comes
    // back.
    EXPECT_EQ(Preferences::GetInt("USER_ID", 7), 7);
    EXPECT_EQ(Preferences::GetInt("odd=key"), -3);
    EXPECT_EQ(Preferences::GetString("text"), "two\nlines ż");
    EXPECT_TRUE(ReadFile(path + ".damaged").endsWith("noise"));
}

}  // namespace
}  // namespace ovra::test
