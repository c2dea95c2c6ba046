/*
 * Makes backups of a small profile, restores them, and compares the data folder, the settings and
 * the preferences with what they were. Each test starts from the files that SetUp writes, and most
 * change something after the backup so that a restore leaves a trace. MakeBackup and Restore turn
 * the service's callbacks into return values by stepping the bench until an answer or a dialog
 * arrives, while PackWithHeader and PackFiles build archives directly through Archivizer to give
 * them unusual contents. A refused restore has to tell the user why and leave the data as it was.
 */
#include <filesystem>

#include <QDirIterator>
#include <QRandomGenerator>

#include "framework/archive/Archivizer.h"
#include "framework/encryption/PasswordHash.h"
#include "framework/files/DeferredSave.h"
#include "platform/FolderSwap.h"
#include "settings/language/Lang.h"
#include "support/framework/HostileArchives.h"
#include "support/platform/FullDisk.h"
#include "support/settings/SettingsBench.h"
#include "web/backups/Backups.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every file below the folder with its content.
QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden files count too, so a stray one shows up as a difference. The keys are relative to
    // the folder and sorted by the map, so two snapshots can be compared with ==.
    for (QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();) {
        const QString path = walk.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
    }
    return files;
}

class BackupsTest : public SettingsBench {
protected:
    BackupsTest() { Preferences::SetString("USER_ID", "7"); }

    void Build(Scene& built) override {
        SettingsBench::Build(built);
        built.Add<Backups>();
    }

    void SetUp() override {
        SettingsBench::SetUp();
        // The first four files belong to what a backup carries. AppStruct and Images are left out
        // of it, and a restore has to leave them as they stand on the device.
        Write("Views/1", "the first board");
        Write("CONFIG/favourites.cfg", "[[{\"ID\":3}]]");
        Write("CustomImages/50/-2.jpg", "a photo");
        Write("Audios/rec.wav", "a recording");
        Write("AppStruct", "the service's copy");
        Write("Images/50/P123.png", "a server picture");
        SetPassword("stare");
    }

    static void Write(const QString& name, const QByteArray& content) { WriteFile(Profile::DataPath(name), content); }
    static QByteArray Read(const QString& name) { return ReadFile(Profile::DataPath(name)); }

    static void SetPassword(const QString& password) {
        Settings::Add(
            InputFieldObj("password", password, InputFieldObj::InputFieldType::Password, "insertUserPassword", {}),
            {"access", 1, true});
    }

    /// Whether the settings file in the data folder keeps this password, as its hash.
    static bool PasswordInFileIs(const QString& password) {
        const Json settings = ParseJson(Read("Config/settings")).value_or(Json());
        for (const Json& row : Member(settings, "InputFields")) {
            // A row is either an object or a string that itself holds JSON, and both forms are
            // read. The first row named "password" decides; if there is none, or the file cannot
            // be parsed, the answer is false.
            const Json record =
                row.is_string() ? ParseJson(QByteArray::fromStdString(row.get<std::string>())).value() : row;
            if (AsText(Member(record, "name")) == "password") {
                return PasswordHash::Matches(password, AsText(Member(record, "value")).value_or(""));
            }
        }
        return false;
    }

    static void LockWith(const QString& password) {
        // The lock is kept in two places, the setting's choice (index 1, "yes") and the preference
        // of the same name. Both are set here, and LockedWith requires both along with the
        // password.
        Settings::Add(VariantsObj("authorization", {"no", "yes"}, 1), {"access", 0, true});
        SetPassword(password);
        Preferences::SetInt("authorization", 1);
    }

    /// Whether the lock, as the app finds it when it starts, is on with this password.
    [[nodiscard]] static bool LockedWith(const QString& password) {
        const auto setting = Settings::Get<InputFieldObj>("password");
        return Preferences::GetInt("authorization") == 1 && Settings::CheckVariant("authorization") == "yes" &&
               setting && setting->Matches(password);
    }

    static Backups& Service() { return *Backups::Instance(); }

    QString MakeBackup() {
        // Empty until the callback has run, which tells "no answer yet" from "failed". The
        // callback writes to this local by reference, so the function must not return before the
        // answer has come.
        std::optional<bool> made;
        Service().CreateNew([&](bool success) { made = success; });
        EXPECT_TRUE(StepUntil([&] { return made.has_value(); }));
        EXPECT_TRUE(made.value_or(false));
        const auto backups = Service().List();
        // The list is newest first, so its head is taken as the backup just made. An empty path is
        // returned when there is none.
        return backups.isEmpty() ? QString() : backups.first().path;
    }

    /// Answers the error dialog, as the user would, when the restore failed.
    std::optional<bool> Restore(const QString& path) {
        std::optional<bool> restored;
        Service().Load(path, [&](bool success) { restored = success; });
        // A success arrives through the callback, but a failure first shows a dialog and answers
        // false only once that is accepted. Waiting for the callback alone would never end in that
        // case.
        EXPECT_TRUE(StepUntil([&] { return restored.has_value() || !notices.dialogs.isEmpty(); }));
        if (!restored && !notices.dialogs.isEmpty()) {
            // Written only when a restore fails, so it keeps an older message through later
            // successes. A test that checks for the absence of a message has to clear it first.
            told = notices.dialogs.last().message;
            EXPECT_TRUE(told.startsWith(Lang::Get("fileLoad_failed"))) << told.toStdString();
            EXPECT_TRUE(told.endsWith("Twoje dane zostały bez zmian.")) << told.toStdString();
            // The dialog is taken off the list before it is accepted, so the next call does not
            // mistake it for its own.
            notices.dialogs.takeLast().accept();
        }
        EXPECT_FALSE(notices.IsBusy());
        return restored;
    }

    /// A backup of this shape, written by hand.
    QString PackWithHeader(const Json& header) {
        const QString path = QDir(Service().UserBackupPath()).filePath("User_backup_01-01-2030_10-00-00.gzip");
        std::optional<bool> packed;
        // Only "Views" goes in, taken from the data folder as it is at this moment. The file name
        // follows the pattern of real backups, and a second call overwrites the first one's file.
        Archivizer::PackArchive(&owner, ArchiveHeader{header}, Profile::Paths().data, {"Views"}, path, {},
                                BoolMethod([&](bool success) { packed = success; }));
        EXPECT_TRUE(StepUntil([&] { return packed.has_value(); }) && *packed);
        return path;
    }

    /// A backup of these files, written by hand.
    QString PackFiles(const QMap<QString, QByteArray>& files) {
        // The folder lies beside the data folder, so the crafted files never mix with the profile.
        // It is emptied first because several cases in a row use it, and leftovers would slip into
        // the next archive.
        const QString folder = Profile::DataPath("../crafted");
        QDir(folder).removeRecursively();
        QStringList parts;
        for (const auto& [name, content] : files.asKeyValueRange()) {
            WriteFile(QDir(folder).filePath(name), content);
            // The archive takes top-level parts, so "Config/settings" contributes "Config". Two
            // files below "Views" would name that part twice, hence the removal of duplicates
            // below.
            parts.append(name.section(u'/', 0, 0));
        }
        parts.removeDuplicates();
        const QString path = QDir(Service().UserBackupPath()).filePath("User_backup_01-01-2030_10-00-00.gzip");
        std::optional<bool> packed;
        Archivizer::PackArchive(&owner, ArchiveHeader{Json{{"USER_ID", "7"}}}, folder, parts, path, {},
                                BoolMethod([&](bool success) { packed = success; }));
        EXPECT_TRUE(StepUntil([&] { return packed.has_value(); }) && *packed);
        return path;
    }

    /// What the last restore that failed told the user.
    QString told;

    // Checked after successful and refused restores alike: the folder where a restore prepares its
    // data must not outlive it.
    [[nodiscard]] static bool NoStagingLeft() { return !QFileInfo::exists(StagingFolderOf(Profile::Paths().data)); }
};

TEST_F(BackupsTest, ARestoreBringsBackEveryPartAndKeepsThePasswordAndWhatABackupLeavesOut) {
    // The open view travels with the backup: it is 1 now, becomes 2 before the restore, and has to
    // be 1 again afterwards.
    Preferences::SetString("CurrentView", "1");
    const QString backup = MakeBackup();
    EXPECT_THAT(QFileInfo(backup).fileName().toStdString(), testing::MatchesRegex(R"(User_backup_[0-9_-]+\.gzip)"));
    EXPECT_EQ(QFileInfo(backup).absolutePath(), QDir(Profile::Paths().storage).filePath("OVRA_Backups/7"));

    Write("Views/1", "changed");
    // This board is not in the backup. Since "Views" is replaced as a whole and not merged, it has
    // to disappear.
    Write("Views/2", "a board made later");
    QFile::remove(Profile::DataPath("CONFIG/favourites.cfg"));
    Write("AppStruct", "a newer copy from the service");
    // The password is the exception to the rule that the backup's settings win: the one on the
    // device now stays valid.
    SetPassword("nowe");
    Preferences::SetString("CurrentView", "2");

    EXPECT_EQ(Restore(backup), true);
    EXPECT_EQ(Read("Views/1"), "the first board");
    EXPECT_FALSE(QFileInfo::exists(Profile::DataPath("Views/2")));
    EXPECT_EQ(Read("CONFIG/favourites.cfg"), "[[{\"ID\":3}]]");
    EXPECT_EQ(Read("CustomImages/50/-2.jpg"), "a photo");
    EXPECT_EQ(Read("Audios/rec.wav"), "a recording");
    EXPECT_EQ(Read("AppStruct"), "a newer copy from the service");
    EXPECT_EQ(Read("Images/50/P123.png"), "a server picture");
    EXPECT_TRUE(PasswordInFileIs("nowe"));
    EXPECT_EQ(Preferences::GetString("CurrentView"), "1");
    EXPECT_TRUE(NoStagingLeft());
}

TEST_F(BackupsTest, TheAccessLockThatIsOnStaysOnWhenTheBackupWasMadeWithoutIt) {
    const auto lock = [](bool on) {
        Settings::Add(VariantsObj("authorization", {"no", "yes"}, on ? 1 : 0), {"access", 0, true});
        Preferences::SetInt("authorization", on ? 1 : 0);
    };
    // The order matters: the backup is made while the lock is off, and the lock and a new password
    // come after it. A restore that simply copied the settings would switch the lock off.
    lock(false);
    const QString backup = MakeBackup();
    lock(true);
    SetPassword("nowe");

    EXPECT_EQ(Restore(backup), true);
    EXPECT_TRUE(PasswordInFileIs("nowe"));
    EXPECT_EQ(Preferences::GetInt("authorization"), 1);
    const Json settings = ParseJson(Read("Config/settings")).value_or(Json());
    // Stays -1 if the restored file has no such row, so a missing lock fails the check just as an
    // open one does.
    int current = -1;
    for (const Json& row : Member(settings, "Variants")) {
        const Json record =
            row.is_string() ? ParseJson(QByteArray::fromStdString(row.get<std::string>())).value() : row;
        if (AsText(Member(record, "name")) == "authorization") {
            current = AsInt(Member(record, "current")).value_or(-1);
        }
    }
    EXPECT_EQ(current, 1);
}

TEST_F(BackupsTest, NoBackupCanOpenTheLockOrChangeItsPassword) {
    LockWith("stare");
    // Writes the settings to their file, which is then read back as the base that the cases below
    // are built from.
    Settings::Instance()->SaveSelf();
    Json own = ParseJson(Read("Config/settings")).value();
    Json withoutTheLock = own;
    for (const char* table : {"Variants", "InputFields"}) {
        std::erase_if(withoutTheLock[table].get_ref<Json::array_t&>(),
                      [](const Json& row) { return row["name"] == "authorization" || row["name"] == "password"; });
    }
    const QByteArray open = R"({"name":"authorization","type":0,"variants":["no","yes"],"current":0})";
    const QByteArray plain = R"({"name":"password","type":4,"inputFieldType":0,"value":"nowe"})";
    // The rows that open the lock come after the device's own, so a reader that lets the last row
    // win would be caught. One is added as an object and the other as a string of JSON, to cover
    // both forms.
    Json twice = own;
    twice["Variants"].push_back(ParseJson(open).value());
    twice["InputFields"].push_back(WriteJson(ParseJson(plain).value()).toStdString());
    Json elsewhere = withoutTheLock;
    // Here the lock has no row of its own kind, but its name appears among the integers with the
    // value 0, which could reach the preference by another way.
    elsewhere["Integers"] = Json::array({{{"name", "authorization"}, {"min", 0}, {"max", 1}, {"value", 0}}});
    // The settings panel repairs a file whose categories list a setting it lacks by starting from the defaults.
    Json listsWhatItLacks = own;
    // One listed setting, "gone", exists in no table, and "authorization" is listed under a type
    // other than its own.
    listsWhatItLacks["Categories"].push_back(
        {{"categoryName", "access"},
         {"list", Json::array({{{"name", "gone"}, {"type", 0}}, {{"name", "authorization"}, {"type", 4}}})}});

    // No value means that the archive has no Config part at all, which differs from one whose
    // settings file is unreadable.
    const std::pair<const char*, std::optional<QByteArray>> cases[] = {
        {"without Config", std::nullopt},
        {"without the lock's rows", WriteJson(withoutTheLock)},
        {"with a lock of its own that is off", "{\"Variants\":[" + open + "],\"InputFields\":[" + plain + "]}"},
        {"with later rows that open it", WriteJson(twice)},
        {"with the lock's name in another table", WriteJson(elsewhere)},
        {"with categories that list settings it lacks", WriteJson(listsWhatItLacks)},
        {"with settings that cannot be read", "{\"Variants\": ["},
        {"with settings that are no object", "[]"},
        {"with a choice that cannot be read", R"({"Variants":[{"name":"audio"}]})"},
    };
    for (const auto& [what, settings] : cases) {
        QMap<QString, QByteArray> files{{"Views/1", "the first board"}};
        if (settings) {
            files.insert("Config/settings", *settings);
        }
        // Each of these restores has to succeed: the boards come back, and only what touches the
        // lock is held off.
        EXPECT_EQ(Restore(PackFiles(files)), true) << what;
        // The lock is checked after a restart because what counts is the state that the restore
        // leaves for the app's next start.
        Restart();
        StepFrames(3);
        EXPECT_TRUE(LockedWith("stare")) << what;
        EXPECT_FALSE(Settings::Get<InputFieldObj>("password")->Matches("nowe")) << what;
        for (const SettingsCategory& category : Settings::Categories()) {
            for (const SettingsOrder& entry : category.list) {
                EXPECT_TRUE(Settings::Get(entry.type, entry.name)) << what << ": " << entry.name.toStdString();
            }
        }
        EXPECT_TRUE(notices.damagedFiles.isEmpty()) << what;
        // Cleared so that a report from one case does not fail the cases after it.
        notices.damagedFiles.clear();
    }
    // What the settings would have set aside is kept beside them.
    EXPECT_EQ(Read("Config/settings.damaged"), R"({"Variants":[{"name":"audio"}]})");
}

TEST_F(BackupsTest, ABackupWithTheLockOnDoesNotLockADeviceWithoutIt) {
    LockWith("stara");
    const QString backup = MakeBackup();
    // The reverse of the tests above: the device has no lock and an empty password at the time of
    // the restore, while the backup has both. The device's state wins again, otherwise the user
    // would meet a password they never set here.
    Settings::Add(VariantsObj("authorization", {"no", "yes"}, 0), {"access", 0, true});
    SetPassword("");
    Preferences::SetInt("authorization", 0);

    EXPECT_EQ(Restore(backup), true);
    Restart();
    StepFrames(3);
    EXPECT_EQ(Preferences::GetInt("authorization"), 0);
    EXPECT_EQ(Settings::CheckVariant("authorization"), "no");
    EXPECT_EQ(Settings::Get<InputFieldObj>("password")->GetValue(), "");
}

TEST_F(BackupsTest, AnArchiveThatBreaksOffAnywhereOrIsDamagedIsRefusedAndTheDataStays) {
    Write("Views/big", QByteArray(200'000, 'x') + QByteArray::number(qHash(QString("noise"))));
    const QString backup = MakeBackup();
    const QByteArray whole = ReadFile(backup);
    Write("Views/1", "changed after the backup");
    // Taken after the board was changed, so even a restore that got only as far as that one file
    // would differ from this snapshot.
    const auto before = Contents(Profile::Paths().data);
    const auto refused = [&](const QByteArray& damaged, const std::string& what) {
        // The damaged bytes replace the backup under its own name, so nothing but the content can
        // be the reason for refusing it.
        WriteFile(backup, damaged);
        EXPECT_EQ(Restore(backup), false) << what;
        EXPECT_TRUE(Contents(Profile::Paths().data) == before) << what;
        EXPECT_TRUE(NoStagingLeft()) << what;
    };

    // Twenty points: in the gzip header, in the archive's, among its files and in the gzip trailer.
    QList<qsizetype> cuts{0, 1, 3, 12};
    for (int part = 1; part < 14; ++part) {
        cuts.append(whole.size() * part / 14);
    }
    // A gzip file ends in eight bytes, a checksum and then the length, four each. Dropping nine
    // takes both and the last compressed byte, dropping four takes the length, and dropping one
    // leaves the length incomplete.
    cuts.append({whole.size() - 9, whole.size() - 4, whole.size() - 1});
    for (const qsizetype cut : cuts) {
        refused(whole.first(cut), "cut at " + std::to_string(cut));
        EXPECT_THAT(told.toStdString(), testing::HasSubstr("uszkodzony albo niepełny")) << cut;
    }
    // Gzip checks all but the time and the system that its header names, in bytes 4 to 9.
    QRandomGenerator chance(18);
    for (int round = 0; round < 20; ++round) {
        QByteArray flipped = whole;
        // The upper bounds are exclusive: one to four flips in a round, each at byte 10 or later.
        // The XOR value runs from 1 to 255 and is never 0, so a flip always alters its byte.
        for (int flip = chance.bounded(1, 5); flip > 0; --flip) {
            const auto at = chance.bounded(qsizetype{10}, whole.size());
            flipped[at] = static_cast<char>(flipped[at] ^ chance.bounded(1, 256));
        }
        refused(flipped, "flipped in round " + std::to_string(round));
    }
}

TEST_F(BackupsTest, OnlyABackupOfThisAccountOrOfNoneIsRestored) {
    const struct {
        Json header;
        bool restored;
    } cases[] = {
        {{{"USER_ID", "8"}}, false}, {{{"USER_ID", "7"}}, true},   {{{"USER_ID", 7}}, true},
        {{{"USER_ID", 70}}, false},  {{{"Lang", "Polish"}}, true},
    };
    for (const auto& [header, restored] : cases) {
        const QString backup = PackWithHeader(header);
        Write("Views/1", "changed");
        const auto before = Contents(Profile::Paths().data);
        told.clear();
        EXPECT_EQ(Restore(backup), restored) << header.dump();
        EXPECT_EQ(told.contains("Ta kopia zapasowa należy do innego konta."), !restored) << header.dump();
        EXPECT_EQ(Read("Views/1"), restored ? "the first board" : "changed") << header.dump();
        EXPECT_TRUE(restored || Contents(Profile::Paths().data) == before) << header.dump();
        // The next round packs "Views" from the data folder, so the board has to hold its first
        // text again by then.
        Write("Views/1", "the first board");
        QFile::remove(backup);
    }
}

TEST_F(BackupsTest, ABackupThatLacksTheFolderOfFavouritesLeavesTheOneThereIs) {
    const QString backup = PackWithHeader({{"USER_ID", "7"}});
    EXPECT_EQ(Restore(backup), true);
    // Favourites survive although the archive has no CONFIG, whereas the recording below is
    // removed because its part is missing.
    EXPECT_EQ(Read("CONFIG/favourites.cfg"), "[[{\"ID\":3}]]");
    // A part that the backup holds is replaced whole, and the other parts are its own: here, none.
    EXPECT_FALSE(QFileInfo::exists(Profile::DataPath("Audios/rec.wav")));
}

TEST_F(BackupsTest, ABackupThatCannotBeWrittenLeavesNoFileAndTellsWhy) {
    QDir().mkpath(Service().UserBackupPath());
    // Saves still waiting would otherwise be written while the disk is full and add failures of
    // their own, and exactly one is expected below.
    PendingSaves::Instance()->FlushAll();
    std::optional<bool> made;
    {
        // The disk counts as full only within this block, so the checks after it run under normal
        // conditions.
        const FullDisk full;
        Service().CreateNew([&](bool success) { made = success; });
        ASSERT_TRUE(StepUntil([&] { return made.has_value(); }));
    }
    EXPECT_FALSE(*made);
    // Hidden entries are listed too, so a half-written temporary file would also be noticed.
    EXPECT_THAT(QDir(Service().UserBackupPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                IsEmpty());
    ASSERT_EQ(notices.fileFailures.size(), 1);
    EXPECT_EQ(notices.fileFailures[0].fault, FileFault::NoRoom);
    EXPECT_THAT(notices.fileFailures[0].name.toStdString(), testing::HasSubstr("OVRA_Backups"));
    EXPECT_FALSE(notices.IsBusy());
}

TEST_F(BackupsTest, ARestoreOntoAFullDiskChangesNothing) {
    // The backup has to be made before the disk fills up, since only the restore is meant to fail.
    const QString backup = MakeBackup();
    Write("Views/1", "changed");
    const auto before = Contents(Profile::Paths().data);
    std::optional<bool> restored;
    {
        const FullDisk full;
        restored = Restore(backup);
    }
    EXPECT_EQ(restored, false);
    // The backup is sound; it is the disk that is to blame.
    EXPECT_THAT(told.toStdString(), testing::HasSubstr("Na dysku brakuje miejsca."));
    EXPECT_TRUE(Contents(Profile::Paths().data) == before);
    EXPECT_TRUE(NoStagingLeft());
}

TEST_F(BackupsTest, TheListHoldsOnlyWholeBackupsNewestFirstAndADeletedOneLeavesIt) {
    QDir().mkpath(Service().UserBackupPath());
    const QDir folder(Service().UserBackupPath());
    // The extra ending after ".gzip" marks a file whose writing never finished. It must not be
    // listed and is cleared away by the end, while a foreign file such as notes.txt stays
    // untouched.
    const QString leftByAKill = folder.filePath("User_backup_01-01-2030_10-00-00.gzip.aB3xYz");
    WriteFile(leftByAKill, "being written");
    EXPECT_TRUE(Service().List().isEmpty());
    WriteFile(folder.filePath("notes.txt"), "not a backup");
    const QString first = MakeBackup();
    const QString second = MakeBackup();
    // Two backups made right after each other still need names of their own, or the second would
    // replace the first.
    ASSERT_NE(first, second);
    QFile(first).setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);

    QStringList names;
    for (const BackupFile& backup : Service().List()) {
        names.append(backup.path);
    }
    EXPECT_THAT(names, ElementsAre(second, first));
    EXPECT_FALSE(QFileInfo::exists(leftByAKill));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("notes.txt")));

    Service().AskAndDelete(second);
    // Asking deletes nothing yet; the file goes only when the dialog is accepted.
    ASSERT_EQ(notices.dialogs.size(), 1);
    EXPECT_EQ(notices.dialogs[0].title, Lang::Get("deleteBckpQ"));
    notices.dialogs.takeFirst().accept();
    EXPECT_FALSE(QFileInfo::exists(second));
    ASSERT_EQ(Service().List().size(), 1);
}

TEST_F(BackupsTest, DecliningTheRestoreQuestionChangesNothing) {
    const QString backup = MakeBackup();
    Write("Views/1", "changed");
    Service().AskAndRestore(backup);
    ASSERT_EQ(notices.dialogs.size(), 1);
    notices.dialogs.takeFirst().back();
    // A few frames pass so that a restore started by mistake would have time to show itself.
    StepFrames(3);
    EXPECT_EQ(Read("Views/1"), "changed");
    EXPECT_EQ(host.reloads, 0);

    Service().AskAndRestore(backup);
    notices.dialogs.takeFirst().accept();
    EXPECT_TRUE(StepUntil([&] { return host.reloads == 1; }));
    EXPECT_EQ(Read("Views/1"), "the first board");
}

}  // namespace
}  // namespace ovra::test

namespace ovra::test {
namespace {

/// The preferences that the last restore put beside its data.
QByteArray staged;

TEST_F(BackupsTest, ARestoreStagesOnlyThePreferencesThatAHeaderMayCarry) {
    // Only Lang and USER_ID are expected to get through. CurrentView is normally restored, but at
    // 10,000 characters it is dropped, so the device's own value "3" remains.
    const QString backup = PackWithHeader({{"USER_ID", "7"},
                                           {"Lang", "English"},
                                           {"preferences", QString(10'000, u'x')},
                                           {"SK", "0101"},
                                           {"CurrentView", QString(10'000, u'x')}});
    Preferences::SetString("CurrentView", "3");
    // The staging folder is gone once a restore has finished, so the content is caught as the file
    // is written. It is copied because the view only borrows the bytes.
    ObserveCommits([](const QString& path, QByteArrayView content) {
        if (path.endsWith("restoredPreferences.json")) {
            staged = content.toByteArray();
        }
    });
    EXPECT_EQ(Restore(backup), true);
    ObserveCommits(nullptr);
    EXPECT_EQ(ParseJson(staged), (Json{{"Lang", "English"}, {"USER_ID", "7"}}));
    EXPECT_EQ(Preferences::GetString("Lang"), "English");
    EXPECT_FALSE(Preferences::HasKey("preferences"));
    EXPECT_EQ(Preferences::GetString("CurrentView"), "3");
}

TEST_F(BackupsTest, ABackupThatNamesOneTextOverAndOverOrWouldFillTheDiskChangesNothing) {
    const QString backup = MakeBackup();
    Write("Views/1", "changed");
    const auto before = Contents(Profile::Paths().data);

    // The header refers to one text of 4,000 characters 256 times, which would unfold to 1,024,000
    // characters from a file of under 10,000 bytes. It is refused as damaged.
    WriteFile(backup, ZeroArchive(SharedTextHeader(256, QString(4'000, u'x')), {{"Views/1", 10}}));
    ASSERT_LT(QFileInfo(backup).size(), 10'000);
    EXPECT_EQ(Restore(backup), false);
    EXPECT_THAT(told.toStdString(), testing::HasSubstr("uszkodzony albo niepełny"));
    EXPECT_TRUE(Contents(Profile::Paths().data) == before);
    EXPECT_TRUE(NoStagingLeft());

    // More than the disk can take and keep its room: so not this backup, however small its file.
    WriteFile(backup, ZeroArchive(*nrbf::Encode(ArchiveHeader{Json{{"USER_ID", "7"}}}),
                                  {{"Views/1", 10}, {"Views/2", 1 << 20}}));
    // The room to keep free is set 1 GiB above what the disk has, so no restore can fit, whatever
    // the real disk looks like.
    Service().keepFree =
        static_cast<qint64>(std::filesystem::space(Profile::Paths().data.toStdString()).available) + (qint64{1} << 30);
    EXPECT_EQ(Restore(backup), false);
    EXPECT_THAT(told.toStdString(), testing::HasSubstr("Na dysku brakuje miejsca."));
    EXPECT_TRUE(Contents(Profile::Paths().data) == before);
    EXPECT_TRUE(NoStagingLeft());

    // With the usual reserve the very same file is restored, which shows that only the lack of
    // room stood in its way.
    Service().keepFree = Backups::kKeptFree;
    EXPECT_EQ(Restore(backup), true);
}

}  // namespace
}  // namespace ovra::test
