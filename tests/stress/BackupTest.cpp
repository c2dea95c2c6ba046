#include <filesystem>
#include <iostream>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>

#include <unistd.h>

#include "framework/archive/Archivizer.h"
#include "platform/FolderSwap.h"
#include "settings/Config_OVRA.h"
#include "settings/Settings.h"
#include "support/stress/OwnDisk.h"
#include "support/stress/Victims.h"
#include "web/backups/Backups.h"
#include "web/backups/RestoreStaging.h"

// A backup holds every file of the user's that the app writes, and neither a kill, a full disk nor a damaged file
// while one is made or restored costs the user anything.
namespace ovra::test {
namespace {

using testing::IsEmpty;

using Work = QMap<QString, QByteArray>;

class BackupTest : public Victims {
protected:
    void EditEverything(int number) {
        for (const auto& edit : UserEdits(folder.path())) {
            edit(number);
            StepFrames(2);
        }
    }

    /// A long recording that cannot be compressed, so that a kill finds the backup or the restore at work on it.
    void RecordAtLength(int number) {
        WriteFile(options.profile.data + "/Audios/long.wav", QByteArray::number(number) + chance.Noise(4 << 20));
    }

    [[nodiscard]] static QString MakeBackup() {
        std::optional<bool> made;
        Backups::Instance()->CreateNew([&](bool success) { made = success; });
        EXPECT_TRUE(StepUntil([&] { return made.has_value(); }));
        EXPECT_EQ(made, true);
        return Backups::Instance()->List().value(0).path;
    }

    /// Restores in the running app as its panel does, restarting it on success. Answers whether it did.
    [[nodiscard]] std::optional<bool> Restore(const QString& backup) {
        std::optional<bool> restored;
        Backups::Instance()->Load(backup, [&](bool success) {
            restored = success;
            if (success) {
                Config_OVRA::ReloadScene();
            }
        });
        EXPECT_TRUE(StepUntil([&] { return restored.has_value() || !Messages(InfoType::Error).isEmpty(); }));
        if (restored == true) {
            EXPECT_TRUE(WaitForHome());
        }
        return restored;
    }

    /// A digest of each file of the data folder that a backup holds. The settings file is written anew at every start,
    /// so it is what the user chose in it that counts.
    [[nodiscard]] Work WorkInData() const {
        Work work;
        const QDir data(options.profile.data);
        for (QDirIterator walk(data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             walk.hasNext();) {
            const QString path = walk.next();
            const QString name = data.relativeFilePath(path);
            if (!Backups::Parts().contains(name.section('/', 0, 0))) {
                continue;
            }
            const QByteArray content = ReadFile(path);
            work.insert(name, name == "Config/settings"
                                  ? VolumeChosen(content)
                                  : QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex());
        }
        return work;
    }

    [[nodiscard]] static QByteArray VolumeChosen(const QByteArray& settings) {
        const Json document = ParseJson(settings).value_or(Json());
        for (const Json& variant : document.value("Variants", Json::array())) {
            if (variant.is_object() && variant.value("name", "") == "volume") {
                return QByteArray::number(variant.value("current", -1));
            }
        }
        return "none";
    }

    /// What a swap cut short may leave beside the data folder, until the next start makes it good.
    [[nodiscard]] QStringList BesideTheData() const {
        return QDir(folder.path()).entryList({"data.*"}, QDir::AllEntries | QDir::Hidden);
    }

    /// Each backup that the list shows and that is not among `checked` is read to its end.
    void ExpectWholeBackups(QStringList& checked) {
        const QString scratch = victimTemporaries.filePath("unpacked");
        for (const BackupFile& backup : Backups::Instance()->List()) {
            if (checked.contains(backup.path)) {
                continue;
            }
            checked.append(backup.path);
            std::optional<bool> whole;
            Archivizer::UnpackArchive(&app->Window(), backup.path, scratch, {},
                                      [&](const auto& header) { whole = header.has_value(); });
            EXPECT_TRUE(StepUntil([&] { return whole.has_value(); }));
            EXPECT_EQ(whole, true) << backup.name.toStdString();
            QDir(scratch).removeRecursively();
        }
    }
};

// Backs up, or restores the backups named in OVRA_VICTIM_RESTORES in turn, over and over, until it is killed.
TEST_F(BackupTest, DISABLED_Victim) {
    options.profile = ProfilePaths::Under(VictimProfile());
    Launch();
    ASSERT_TRUE(WaitForHome());
    const QStringList restores = qEnvironmentVariable("OVRA_VICTIM_RESTORES").split(';', Qt::SkipEmptyParts);
    QElapsedTimer took;
    for (int round = 0;; ++round) {
        took.start();
        if (restores.isEmpty()) {
            std::cout << "backing up" << std::endl;
            ASSERT_FALSE(MakeBackup().isEmpty());
            std::cout << "made in " << took.elapsed() << " ms" << std::endl;
        } else {
            const QString backup = restores[round % restores.size()];
            std::cout << "restoring " << backup.toStdString() << std::endl;
            ASSERT_EQ(Restore(backup), true);
            std::cout << "restored in " << took.elapsed() << " ms" << std::endl;
        }
    }
}

TEST_F(BackupTest, AKillDuringABackupLeavesTheDataAsItWasAndListsOnlyWholeBackups) {
    LaunchAtHome();
    EditEverything(0);
    RecordAtLength(0);
    Quit();
    const Work before = WorkInData();
    QStringList checked;
    for (int round = Rounds(3, 200); round > 0; --round) {
        const QByteArray printed = Kill("backing up", 1'500);
        SCOPED_TRACE(printed.right(200).toStdString());
        EXPECT_TRUE(WorkInData() == before);
        ASSERT_TRUE(StartsToHome());
        ExpectWholeBackups(checked);
        Quit();
    }
    // And the next backup clears away what the kills left of theirs.
    ASSERT_TRUE(StartsToHome());
    const QString last = MakeBackup();
    EXPECT_THAT(QDir(Backups::Instance()->UserBackupPath()).entryList({"*.gzip.*"}, QDir::Files), IsEmpty());
    EXPECT_FALSE(last.isEmpty());
}

/// A preference that a backup's header carries and that nothing else writes while the app runs.
constexpr auto kMarkKey = "USER_FK";

TEST_F(BackupTest, AKillDuringARestoreLeavesTheOldOrTheRestoredDataWhole) {
    // Each backup's header names a preference of its own, which must come with its data and with no other.
    const QStringList marks{"the first backup's", "the second backup's"};
    LaunchAtHome();
    EditEverything(0);
    RecordAtLength(0);
    Preferences::SetString(kMarkKey, marks[0]);
    const QString first = MakeBackup();
    EditEverything(1);
    RecordAtLength(1);
    Preferences::SetString(kMarkKey, marks[1]);
    const QStringList backups{first, MakeBackup()};
    ASSERT_NE(backups[0], backups[1]);
    // What each restore leaves once the app has started on it.
    QList<Work> restored;
    for (const QString& backup : backups) {
        ASSERT_EQ(Restore(backup), true);
        restored.append(WorkInData());
        EXPECT_EQ(Preferences::GetString(kMarkKey), marks[restored.size() - 1]);
    }
    ASSERT_FALSE(restored[0] == restored[1]);
    Quit();
    ASSERT_TRUE(WorkInData() == restored[1]);

    int old = 0;
    for (int round = Rounds(3, 200); round > 0; --round) {
        const QByteArray printed = Kill("restoring", 3'000, {{"OVRA_VICTIM_RESTORES", backups.join(';')}});
        SCOPED_TRACE(printed.right(300).toStdString());
        // As the app does first at its start.
        FinishFolderReplacement(options.profile.data);
        EXPECT_THAT(BesideTheData(), IsEmpty());
        const Work work = WorkInData();
        EXPECT_TRUE(work == restored[0] || work == restored[1]);
        old += printed.count("restored in ") == 0;
        ASSERT_TRUE(StartsToHome());
        EXPECT_EQ(Preferences::GetString(kMarkKey), marks[work == restored[0] ? 0 : 1]);
        EXPECT_FALSE(QFileInfo::exists(Profile::DataPath(kRestoredHeaderFile)));
        Quit();
    }
    std::cout << old << " kills before the first restore was done" << std::endl;
}

// The moment between the swap and its preferences, which a kill finds only rarely: the data is in its place, and the
// next start brings in the preferences that came with it.
TEST_F(BackupTest, ARestoreSwappedInBeforeItsPreferencesWereAppliedGetsThemAtTheNextStart) {
    LaunchAtHome();
    Preferences::SetString(kMarkKey, "the old data's");
    Quit();
    const QString data = options.profile.data;
    std::filesystem::copy(data.toStdString(), StagingFolderOf(data).toStdString(),
                          std::filesystem::copy_options::recursive);
    WriteFile(QDir(StagingFolderOf(data)).filePath(kRestoredHeaderFile),
              WriteJson(Json{{kMarkKey, "the restored data's"}}));
    ASSERT_TRUE(ReplaceFolder(data));
    ASSERT_TRUE(StartsToHome());
    EXPECT_EQ(Preferences::GetString(kMarkKey), "the restored data's");
    EXPECT_FALSE(QFileInfo::exists(Profile::DataPath(kRestoredHeaderFile)));
}

/// Beside the data folder, the profile holds only what a backup carries in its header (the preferences), what the
/// local web service keeps for itself, and the shared storage, where the backups themselves lie.
const QStringList kBesideTheData{"data", "preferences.ini", "service", "storage"};

TEST_F(BackupTest, EveryFileOfABusyDayIsInTheBackupOrLeftOutByName) {
    LaunchAtHome();
    EditEverything(0);
    EditEverything(1);
    const QString backup = MakeBackup();
    const QDir unpacked(victimTemporaries.filePath("unpacked"));
    std::optional<bool> read;
    Archivizer::UnpackArchive(&app->Window(), backup, unpacked.path(), {},
                              [&](const auto& header) { read = header.has_value(); });
    ASSERT_TRUE(StepUntil([&] { return read.has_value(); }) && *read);

    // Each file as the backup holds it, unless it is left out by its top-level name.
    const QDir data(options.profile.data);
    QStringList uncovered;
    int covered = 0;
    for (QDirIterator walk(data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();) {
        const QString path = data.relativeFilePath(walk.next());
        if (Backups::PartsLeftOut().contains(path.section('/', 0, 0))) {
            continue;
        }
        if (unpacked.exists(path) && ReadFile(unpacked.filePath(path)) == ReadFile(data.filePath(path))) {
            ++covered;
        } else {
            uncovered.append(path);
        }
    }
    EXPECT_THAT(uncovered, IsEmpty());
    EXPECT_GE(covered, UserEdits(folder.path()).size() - 1);
    Quit();
    for (const QString& name : QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        EXPECT_TRUE(kBesideTheData.contains(name)) << name.toStdString();
    }
    // Each kind of file that holds the user's work is among the parts, and none among what is left out.
    for (const QString& name : UserEdits(folder.path()).keys()) {
        if (name.startsWith("data/")) {
            EXPECT_TRUE(Backups::Parts().contains(name.section('/', 1, 1))) << name.toStdString();
            EXPECT_FALSE(Backups::PartsLeftOut().contains(name.section('/', 1, 1))) << name.toStdString();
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

// The profile lies on a disk of its own, which is full, and then read-only, when the backup is made and when it is
// restored.
TEST_F(BackupTest, AFullOrReadOnlyDiskDuringABackupOrARestoreIsToldAndChangesNothing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "Only root may mount a filesystem";
    }
    // The built-in service keeps its database open for writing, which would keep the disk from turning read-only.
    const QTemporaryDir serviceState;
    options.profile.service = serviceState.path();
    OwnDisk disk(folder.path(), "64m");
    ASSERT_TRUE(disk.IsMounted());
    LaunchAtHome();
    EditEverything(0);
    RecordAtLength(0);
    const QString backup = MakeBackup();
    EditEverything(1);

    const QList<OwnDisk::Obstacle> obstacles = disk.Obstacles();
    for (const OwnDisk::Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        StepFrames(2);
        const Work before = WorkInData();
        const QStringList files = QDir(Backups::Instance()->UserBackupPath()).entryList(QDir::Files | QDir::Hidden);
        obstacle.raise();

        std::optional<bool> made;
        Backups::Instance()->CreateNew([&](bool success) { made = success; });
        ASSERT_TRUE(StepUntil([&] { return made.has_value(); }));
        EXPECT_EQ(made, false);
        EXPECT_TRUE(Warnings().join('\n').contains(obstacle.reason)) << Warnings().join(" | ").toStdString();
        EXPECT_EQ(QDir(Backups::Instance()->UserBackupPath()).entryList(QDir::Files | QDir::Hidden), files);
        while (Screen().Find("OK")) {
            Tap("OK");
        }

        EXPECT_EQ(Restore(backup), std::nullopt);
        EXPECT_TRUE(Messages(InfoType::Error).join('\n').contains(obstacle.reason))
            << Messages(InfoType::Error).join(" | ").toStdString();
        EXPECT_TRUE(WorkInData() == before);
        EXPECT_THAT(BesideTheData(), IsEmpty());
        obstacle.lower();
        while (Screen().Find("OK")) {
            Tap("OK");
        }
    }
    Quit();
}

}  // namespace
}  // namespace ovra::test
