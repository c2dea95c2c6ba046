#include <QDirIterator>

#include "platform/FolderSwap.h"
#include "settings/Config_OVRA.h"
#include "settings/Settings.h"
#include "support/journeys/Journey.h"
#include "support/stress/Stress.h"
#include "web/backups/Backups.h"

// A backup must hold every file of the user's that the app writes, including those that a later version adds.
namespace ovra::test {
namespace {

using testing::IsEmpty;

class BackupTest : public Journey {
protected:
    void EditEverything(int number) {
        for (const auto& edit : UserEdits(folder.path())) {
            edit(number);
            StepFrames(2);
        }
    }
};

/// Beside the data folder, the profile holds only what a backup carries in its header (the preferences), what the
/// local web service keeps for itself, and the shared storage, where the backups themselves lie.
const QStringList kBesideTheData{"data", "preferences.ini", "service", "storage"};

TEST_F(BackupTest, EveryFileOfABusyDayIsInTheBackupOrLeftOutByName) {
    LaunchAtHome();
    EditEverything(0);
    EditEverything(1);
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

TEST_F(BackupTest, ARestoreInTheRunningAppRestartsOnTheBackedUpWork) {
    LaunchAtHome();
    EditEverything(0);
    std::optional<bool> made;
    Backups::Instance()->CreateNew([&](bool success) { made = success; });
    ASSERT_TRUE(StepUntil([&] { return made.has_value(); }) && *made);
    const auto backedUp = Snapshot(folder.path());
    const QString backup = Backups::Instance()->List().value(0).path;

    EditEverything(1);
    std::optional<bool> swapped;
    Backups::Instance()->Load(backup, [&](bool restored) {
        swapped = restored;
        if (restored) {
            Config_OVRA::ReloadScene();
        }
    });
    ASSERT_TRUE(StepUntil([&] { return swapped.has_value() || !Messages(InfoType::Error).isEmpty(); }));
    ASSERT_EQ(swapped, true) << Messages(InfoType::Error).join(" | ").toStdString();
    ASSERT_TRUE(WaitForHome());
    // Nothing of the old scene was saved over the restored settings on its way out.
    EXPECT_EQ(Settings::CheckVariant("volume"), "quiet");
    Quit();

    const auto restored = Snapshot(folder.path());
    // The settings file is rewritten at every start, and the preferences lie outside the data folder.
    for (const QString& name : UserEdits(folder.path()).keys()) {
        if (name.startsWith("data/") && name != "data/Config/settings") {
            EXPECT_TRUE(restored.value(name) == backedUp.value(name)) << name.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(StagingFolderOf(options.profile.data)));
}

}  // namespace
}  // namespace ovra::test
