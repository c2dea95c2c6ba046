/*
 * Checks that settings keep their values and their file through restarts, upgrades, damage and
 * declined changes, and that the password lock, the clearing of data and the copying of folders
 * behave. A test changes a setting through the bench, steps frames so that the delayed save
 * reaches the file, then restarts the scene to read it back. Tests that edit the file by hand
 * mostly take the scene down first, so that the running settings don't write over the edit. The
 * preferences hold the language and the state of the lock beside that file.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "framework/encryption/Cryptography.h"
#include "framework/files/IO.h"
#include "framework/net/TransferStatus.h"
#include "framework/scene/StartStep.h"
#include "settings/Config_OVRA.h"
#include "settings/SettingsCommand.h"
#include "support/settings/SettingsBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class SettingsTest : public SettingsBench {
protected:
    /// With a choice that a component registers at every start, as a higher layer would.
    void Build(Scene& built) override {
        SettingsBench::Build(built);
        built.Add<SynchLoaderCtrl>();
        // The step runs again at each restart and registers the choice with its default, "normal".
        // A stored choice must therefore win over the default given here.
        built.Add<StartStep>([] {
            Settings::Add(VariantsObj("width", {"narrow", "normal", "broad"}, 1), {"control", 12});
        });
    }

    // The reference leads into the current settings, so fetch it again after a restart rather than
    // keep it.
    static InputFieldObj& Password() { return *Settings::Get<InputFieldObj>("password"); }

    /// The password's row in the settings file.
    static Json PasswordRow() {
        // A missing or unreadable file counts as one without rows, and the caller then gets an
        // empty value.
        const Json file = ParseJson(ReadFile(Settings::SettingsPath())).value_or(Json());
        for (const Json& row : Member(file, "InputFields")) {
            if (row["name"] == "password") {
                return row;
            }
        }
        return {};
    }

    /// Types a password into its row, and `repeated` into the prompt that follows.
    void TypePassword(const QString& password, const QString& repeated) {
        // The new value is only proposed here; the function passed along stores it once the prompt
        // is accepted with a matching repetition. Taking the prompt off the list keeps it from
        // being answered again by a later call.
        Settings::Instance()->BeforeValueChanged("password", password, [password] {
            Settings::Get<InputFieldObj>("password")->SetValue(password);
            Settings::Instance()->ValueChanged("password");
        });
        notices.prompts.takeLast().onAccept(repeated);
    }
};

TEST_F(SettingsTest, TheFileHasItsKeysInOrder) {
    // The unit depends on another setting, so its row carries a list of parents. The password
    // field below depends on none, and its row leaves the key out altogether.
    Settings::Add(UnitObj("dwell", 1, 6, 2.5, "0.00", "s", {{"mode", {"a", "b"}}}), {"hidden"});
    StepFrames();

    const Json file = ParseJson(ReadFile(Settings::SettingsPath())).value();
    EXPECT_EQ(WriteJson(file["Units"]),
              R"([{"name":"dwell","type":3,"version":0,"getExternalTranslation":false,"externalName":"","min":1.0,)"
              R"("max":6.0,"value":2.5,"format":"0.00","unit":"s",)"
              R"("parents":[{"parentName":"mode","parentExpectedValues":["a","b"]}]}])");
    // The groups have to come in this order, and a kind with nothing registered, here the
    // integers, is written as null rather than left out.
    EXPECT_THAT(WriteJson(file).toStdString(),
                testing::MatchesRegex(
                    R"(\{"Variants":.*"Integers":null,"Floats":.*"Units":.*"InputFields":.*"Categories":.*)"));
    EXPECT_FALSE(file["InputFields"][0].contains("parents"));
}

TEST_F(SettingsTest, EveryChoiceSurvivesRestartsAndAnUpgrade) {
    const QList<std::pair<QString, QString>> chosen{
        {"width", "broad"}, {"displayBookInMenu", "no"}, {"volume", "quiet"}, {"clickSound", "yes"}};
    for (const auto& [name, variant] : chosen) {
        Choose(name, variant);
    }
    // Each version is started twice, which tries the step from 1 to 2 as well as a plain start
    // after it.
    for (const int version : {1, 1, 2, 2}) {
        settingsVersion = version;
        Restart();
        for (const auto& [name, variant] : chosen) {
            EXPECT_EQ(Settings::CheckVariant(name), variant);
            EXPECT_TRUE(Settings::FindInCategories(name));
        }
    }
}

// The start puts some settings again as they were: the file is not written again for that, and a change still is.
TEST_F(SettingsTest, AStartThatChangesNothingLeavesTheFileAsItIsAndAChangeIsWritten) {
    // A file written anew replaces the old one whole, which a second name for the old one then keeps alone.
    const QString kept = Settings::SettingsPath() + ".kept";
    // While both names lead to the same file its link count is 2. Once a save puts a new file in
    // the place of the old one, only the ".kept" name still leads to the old file and the count
    // drops to 1.
    const auto unwritten = [&] {
        struct stat status {};
        return ::stat(QFile::encodeName(kept).constData(), &status) == 0 && status.st_nlink == 2;
    };
    Choose("width", "broad");
    // The first start after the first puts the password's row back in its place.
    for (int start = 0; start < 2; ++start) {
        Restart();
        StepFrames();
    }
    // The second name can be made only after the file has settled, or a late write of the earlier
    // starts would look like one of the start under test.
    ASSERT_EQ(::link(QFile::encodeName(Settings::SettingsPath()).constData(), QFile::encodeName(kept).constData()), 0);
    Restart();
    StepFrames();
    EXPECT_TRUE(unwritten());

    Choose("width", "narrow");
    StepFrames();
    EXPECT_FALSE(unwritten());
    Restart();
    EXPECT_EQ(Settings::CheckVariant("width"), "narrow");
}

TEST_F(SettingsTest, AStoredChoicePastItsVariantsIsKeptAndANegativeOneIsTheFirst) {
    // With three variants the valid positions are 0 to 2. A stored 3 stays 3 and names no variant,
    // so its text is empty, while -2 becomes 0 and gives "a".
    for (const auto& [stored, kept] : {std::pair{3, 3}, {-2, 0}}) {
        Settings::Add(VariantsObj("mode", {"a", "b", "c"}), {"hidden", 0, true});
        StepFrames(3);
        Json file = Settings::Instance()->GetJson();
        for (Json& choice : file["Variants"]) {
            if (choice["name"] == "mode") {
                choice["current"] = stored;
            }
        }
        IO::SaveJson(Settings::SettingsPath(), file);
        Restart();
        EXPECT_EQ(Settings::GetVariantsObjCurrentID("mode"), kept);
        EXPECT_EQ(Settings::CheckVariant("mode"), kept == 0 ? "a" : "");
    }
}

TEST_F(SettingsTest, RegisteringAgainKeepsTheValueWithinTheNewLimitsAndThePlace) {
    Settings::Add(IntegerObj("count", 0, 100, 50), {"viewSettings", 3});
    // The narrower limits pull the stored 50 down to 10, not to the new default of 0. The third
    // registration returns false and changes nothing: the value stays 10 although its limit is 5.
    EXPECT_TRUE(Settings::Add(IntegerObj("count", 0, 10, 0), {"viewSettings"}));
    EXPECT_FALSE(Settings::Add(IntegerObj("count", 0, 5, 0), {"viewSettings"}));

    EXPECT_EQ(Settings::Check<IntegerObj>("count"), 10);
    // The second registration names no place, so the 3 from the first one has to survive it.
    EXPECT_EQ(Settings::Categories()[1].PlaceOf("count"), 3);
    EXPECT_TRUE(Settings::RemoveObj("count"));
    EXPECT_FALSE(Settings::RemoveObj("count"));
}

TEST_F(SettingsTest, AnUnreadableFileIsKeptAsTheDumpAndTheDefaultsAreTaken) {
    // One text is cut off, one is a list instead of an object, and one has an entry without the
    // fields it needs.
    const QByteArrayList damages{"{\"Variants\": [", "[]", R"({"Variants":[{"name":"audio"}]})"};
    for (const QByteArray& damaged : damages) {
        scene.reset();
        WriteFile(Settings::SettingsPath(), damaged);
        Restart();
        EXPECT_EQ(ReadFile(Settings::SettingsPathDump()), damaged);
        EXPECT_EQ(Settings::GetVariantsObjCurrentID("audio"), 1);
    }
    EXPECT_EQ(notices.damagedFiles.size(), 3);
    // The earlier dumps are kept as well.
    EXPECT_EQ(ReadFile(Settings::SettingsPathDump() + ".damaged"), damages[0]);
    // The latest damaged file has the plain dump name. The second round moved the first dump to
    // ".damaged", and the third moved the second dump to ".damaged2".
    EXPECT_EQ(ReadFile(Settings::SettingsPathDump() + ".damaged2"), damages[1]);
}

TEST_F(SettingsTest, ATableOfTheWrongKindIsPassedOverAndTheFileIsCopiedAsideBeforeASaveOverIt) {
    Choose("volume", "quiet");
    Restart();
    scene.reset();
    Json file = ParseJson(ReadFile(Settings::SettingsPath())).value();
    // The file is still valid JSON and only this group has the wrong kind, so the choices in the
    // other groups must be read as usual.
    file["Floats"] = 5;
    const QByteArray damaged = WriteJson(file);
    WriteFile(Settings::SettingsPath(), damaged);

    Restart();
    EXPECT_EQ(Settings::CheckVariant("volume"), "quiet");
    Choose("volume", "medium");
    Restart();
    EXPECT_EQ(Settings::CheckVariant("volume"), "medium");
    // One copy is expected although the scene started twice, as the save after the first of these
    // starts left a sound file behind.
    ASSERT_EQ(notices.damagedFiles.size(), 1);
    EXPECT_EQ(ReadFile(notices.damagedFiles[0]), damaged);
}

TEST_F(SettingsTest, TheConsoleCommandSetsWithinTheLimits) {
    Settings::Add(IntegerObj("count", 0, 10, 0), {"hidden"});
    Settings::Add(FloatObj("speed", 0.5, 5, 1, "0.0s"), {"control"});
    Settings::Add(VariantsObj("colour", {"red", "green", "white"}), {"control"});
    int changes = 0;
    // The listener is tied to "count" alone, so the changes of speed and colour below don't add to
    // the number.
    Settings::AddChangedEventListener(
        &owner, [&] { ++changes; }, "count");

    // 33% of the range 0 to 10 is 3.3 and becomes 3. "max" takes the upper limit, and 7 is past
    // the last colour and gives that last one. A word that is no number, a missing value and an
    // unknown name change nothing, which the single counted change confirms.
    for (const char* command : {"count 33%", "count x", "count", "speed max", "colour 7", "absent 1"}) {
        SetSettingFromCommand(command);
    }

    EXPECT_EQ(Settings::Check<IntegerObj>("count"), 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Settings::Check<FloatObj>("speed"), 5);
    EXPECT_EQ(Settings::CheckVariant("colour"), "white");
}

TEST_F(SettingsTest, TheLockNeedsAConfirmedPasswordAndSurvivesADeclinedPanel) {
    Choose("authorization", "yes");
    // The repetition lacks the stroke of the ł, so the two differ and the lock must stay off even
    // when the choice is accepted.
    TypePassword("hasło", "haslo");
    Settings::Instance()->ValueAccepted("authorization");
    EXPECT_EQ(Preferences::GetInt("authorization"), 0);

    Choose("authorization", "yes");
    TypePassword("hasło", "hasło");
    Restart();
    EXPECT_FALSE(ReadFile(Settings::SettingsPath()).contains("hasło"));

    // Opening the panel marks the state that declining returns to. Switching the lock off in
    // between empties the password, and the decline has to bring back both the password and the
    // lock.
    emit Settings::Instance()->panelOpened();
    Choose("authorization", "yes");
    EXPECT_TRUE(Password().Matches("hasło"));
    Choose("authorization", "no");
    EXPECT_EQ(Password().GetValue(), "");
    // An empty stored password matches nothing, not even an empty text.
    EXPECT_FALSE(Password().Matches(""));
    Choose("authorization", "yes");
    emit Settings::Instance()->panelDeclined();

    EXPECT_TRUE(Password().Matches("hasło"));
    EXPECT_FALSE(Password().Matches("Hasło"));
    EXPECT_EQ(Preferences::GetInt("authorization"), 1);
}

TEST_F(SettingsTest, ThePasswordIsStoredAsASaltedHashThatTheKeyBesideItCannotOpen) {
    QStringList rows;
    for (int round = 0; round < 2; ++round) {
        Choose("authorization", "yes");
        TypePassword("hasło", "hasło");
        StepFrames();
        const QString stored = AsText(PasswordRow()["value"]).value_or("");
        // The 24 and 44 characters are the Base64 lengths of a 16-byte salt and of a 32-byte
        // SHA-256 result.
        EXPECT_THAT(stored.toStdString(), testing::MatchesRegex(R"(pbkdf2-sha256\$200000\$[A-Za-z0-9+/=]{24}\$.{44})"));
        rows.append(stored);
        EXPECT_THROW(std::ignore = Cryptography::Decrypt(stored), std::runtime_error);
        Choose("authorization", "no");
    }
    // The same password was stored twice, so only a new salt in each round can make the rows
    // differ.
    EXPECT_NE(rows[0], rows[1]);
}

TEST_F(SettingsTest, AnEncryptedPasswordBecomesAHashAtTheFirstStartAndALostKeyOpensTheLock) {
    for (const bool keyLost : {false, true}) {
        Choose("authorization", "yes");
        TypePassword("hasło", "hasło");
        StepFrames();
        scene.reset();
        // As an earlier version stored it.
        Json file = ParseJson(ReadFile(Settings::SettingsPath())).value();
        for (Json& row : file["InputFields"]) {
            if (row["name"] == "password") {
                row["value"] = Cryptography::Encrypt("hasło").toStdString();
            }
        }
        IO::SaveJson(Settings::SettingsPath(), file);
        if (keyLost) {
            // With this overwritten, the encrypted value in the file can't be opened any more. The
            // start then empties the password and switches the lock off, so the user isn't shut
            // out by a password that nothing can match.
            Preferences::SetString("SK", "broken");
        }
        Restart();
        StepFrames();

        EXPECT_EQ(Preferences::GetInt("authorization"), keyLost ? 0 : 1) << keyLost;
        EXPECT_EQ(Password().Matches("hasło"), !keyLost);
        const QString stored = AsText(PasswordRow()["value"]).value_or("?");
        EXPECT_TRUE(keyLost ? stored.isEmpty() : stored.startsWith("pbkdf2-sha256$")) << stored.toStdString();
        // A hash must be recognised as one and left alone. Hashing again would change the row,
        // since each hash gets its own salt.
        Restart();
        EXPECT_EQ(AsText(PasswordRow()["value"]).value_or("?"), stored) << "hashed once";
    }
}

TEST_F(SettingsTest, ClearingDropsPendingSavesAndTheBackupHeaderLeavesTheUserAlone) {
    Preferences::SetString("USER_ID", "7");
    const Json header = Config_OVRA::WriteHeader();
    WriteFile(Profile::DataPath("Images/50/P0001"), "picture");
    // This leaves a save waiting. If clearing didn't drop it, closing the scene would write the
    // settings file again and the count below would be 2 instead of the one picture.
    Choose("volume", "quiet");

    Config_OVRA::ClearAllWithoutImages();
    scene.reset();
    Config_OVRA::ReadHeader(header);

    EXPECT_EQ(host.reloads, 1);
    EXPECT_EQ(IO::CountFiles(Profile::Paths().data), 1);
    EXPECT_EQ(Preferences::GetString("Lang"), "Polish");
    // The header was written while the user id was set, so its absence shows that reading a header
    // doesn't bring the user back.
    EXPECT_FALSE(Preferences::HasKey("USER_ID"));
}

TEST_F(SettingsTest, AFolderTreeIsCopiedWholeAndItsProgressGoesWhenItIsDone) {
    WriteFile(Profile::DataPath("from/a/b/one"), "1");
    WriteFile(Profile::DataPath("from/two"), "22");
    QDir().mkpath(Profile::DataPath("from/empty"));
    std::optional<bool> copied;
    const auto copy = [&](const QString& source) {
        // The empty optional means that the copy is still running, which a plain bool could not
        // tell from a failure. It is emptied before each copy, or the result of the last one would
        // end the wait at once.
        copied.reset();
        Config_OVRA::CopyDirectoryContentTo(source, Profile::DataPath("to"), [&](bool done) { copied = done; });
        return StepUntil([&] { return copied.has_value(); }) && *copied;
    };

    EXPECT_TRUE(copy(Profile::DataPath("from")));
    EXPECT_EQ(ReadFile(Profile::DataPath("to/a/b/one")), "1");
    EXPECT_EQ(ReadFile(Profile::DataPath("to/two")), "22");
    EXPECT_TRUE(QDir(Profile::DataPath("to/empty")).exists());
    EXPECT_FALSE(SynchLoaderCtrl::Instance()->property("shown").toBool());

    EXPECT_FALSE(copy(Profile::DataPath("nowhere")));
}

}  // namespace
}  // namespace ovra::test
