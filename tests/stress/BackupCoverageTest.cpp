#include <QDirIterator>

#include "support/journeys/Journey.h"
#include "support/stress/Stress.h"
#include "web/backups/Backups.h"

// A backup must hold every file of the user's that the app writes, including those that a later version adds.
namespace ovra::test {
namespace {

using testing::IsEmpty;

class BackupCoverageTest : public Journey {};

/// Beside the data folder, the profile holds only what a backup carries in its header (the preferences), what the
/// local web service keeps for itself, and the shared storage, where the backups themselves lie.
const QStringList kBesideTheData{"data", "preferences.ini", "service", "storage"};

TEST_F(BackupCoverageTest, EveryFileOfABusyDayIsInTheBackupOrLeftOutByName) {
    LaunchAtHome();
    for (int number = 0; number < 2; ++number) {
        for (const auto& edit : UserEdits(folder.path())) {
            edit(number);
            StepFrames(2);
        }
    }
    Quit();

    const QDir data(options.profile.data);
    QStringList uncovered;
    for (QDirIterator walk(data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();) {
        const QString path = data.relativeFilePath(walk.next());
        const QString top = path.section('/', 0, 0);
        // By its top-level name alone: one of a few thousand pictures says enough.
        if (!Backups::Parts().contains(top) && !Backups::PartsLeftOut().contains(top) && !uncovered.contains(top)) {
            uncovered.append(top);
        }
    }
    EXPECT_THAT(uncovered, IsEmpty());
    for (const QString& name : QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        EXPECT_TRUE(kBesideTheData.contains(name)) << name.toStdString();
    }
    // Each kind of file that holds the user's work is among the parts.
    for (const QString& name : UserEdits(folder.path()).keys()) {
        if (name.startsWith("data/")) {
            EXPECT_TRUE(Backups::Parts().contains(name.section('/', 1, 1))) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace ovra::test
