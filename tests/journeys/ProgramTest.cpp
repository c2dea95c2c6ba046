/*
 * Runs the built program as a separate process and judges it by its exit code and its output
 * alone. One helper starts it with verbose output, and another also waits for its end and looks
 * for a text in what it printed. The profile directory is temporary and new for each test, so runs
 * do not meet each other's data.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include "support/platform/ProjectFiles.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

// Two minutes; without an argument waitForFinished would give up after 30 seconds.
constexpr int kPatienceMs = 120'000;

class ProgramTest : public testing::Test {
protected:
    static void Start(QProcess& process, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("OVRA_VERBOSE", "1");
        process.setProcessEnvironment(environment);
        // Errors and normal output arrive in one stream, so readAll() sees both.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(ProgramPath("ovra"), arguments);
    }

    static void ExpectEnd(const QStringList& arguments, int exitCode, const std::string& says) {
        QProcess process;
        Start(process, arguments);
        ASSERT_TRUE(process.waitForFinished(kPatienceMs));
        EXPECT_EQ(process.exitCode(), exitCode);
        EXPECT_THAT(process.readAll().toStdString(), testing::HasSubstr(says));
    }

    QTemporaryDir profile;
};

TEST_F(ProgramTest, AnswersItsCommandLine) {
    ExpectEnd({"--help"}, 0, "--profile");
    ExpectEnd({"--version"}, 0, "Ovra 1.");
    ExpectEnd({"--window", "wide"}, 2, "1280x800");
    ExpectEnd({"--nonsense"}, 2, "nonsense");
}

TEST_F(ProgramTest, RunsOncePerProfileAndEndsCleanlyOnSigterm) {
    const QStringList arguments{"--profile", profile.path(), "--window", "800x480"};
    QProcess first;
    Start(first, arguments);
    QByteArray output;
    // readAll() empties the buffer, so the pieces are gathered in output; the awaited text may
    // arrive split over two reads.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (output += first.readAll()).contains("Scene started"); }, kPatienceMs))
        << output.toStdString();

    // The first process still runs on the same profile here, so the second must refuse with exit
    // code 1.
    ExpectEnd(arguments, 1, "already running");

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(kPatienceMs));
    output += first.readAll();
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(first.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(".qml") || output.contains("\nerror:")) << output.toStdString();
}

}  // namespace
}  // namespace ovra::test
