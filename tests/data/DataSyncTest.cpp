/*
 * Runs the synchronisation of the symbol database against a scripted server: first start, later
 * updates, pictures, languages, and new versions of the app. The constructor scripts a good
 * server, and a test then changes single replies with Offer or server.replies before it starts or
 * synchronises. The stored file, the saved hash and the database in memory are checked separately,
 * because an update is fetched while the old data stays in use until a restart. Start begins like
 * a launch of the app, RunSynchActions updates a running one, and Settle lets the pending work
 * finish.
 */
#include <QSignalSpy>

#include "data/images/ImageUtility.h"
#include "data/sync/DataSync.h"
#include "data/sync/InstallerWIN.h"
#include "settings/language/Lang.h"
#include "support/data/SyncBench.h"
#include "support/framework/ScriptedServer.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;

constexpr auto kGetData = "/api/get?method=GetData";
constexpr auto kCheckVersion = "/api/get?method=CheckVersion";
// A reply without data: the database the app already has is current. On a first start, with
// nothing stored, it counts as a failure.
constexpr auto kCurrent = R"({"Code":100,"Message":"OK"})";
constexpr int kBread = 303;

class Sync : public SyncBench {
protected:
    Sync() {
        webService = {server.Url(), "key"};
        // Any address without a scripted reply gets a picture, so image requests succeed unless a
        // test says otherwise.
        server.otherwise = {Picture(0, 4)};
        server.replies[kCheckVersion] = {kCurrent};
        Offer(WriteJson(database));
    }

    void Offer(const QByteArray& reply) { server.replies[kGetData] = {reply}; }

    /// The sample with bread in place of the apple's picture.
    static Json ChangedDatabase() {
        Json changed = Document("second");
        for (Json& record : changed["Data"]["Data"]["Pictograms"]) {
            if (record["id"] == kApple) {
                // The apple's picture is no longer needed and the bread's is new, so the update
                // has one picture to remove and one to fetch.
                record["image"] = "";
            }
        }
        AddSymbol(changed, kBread, kFood, "chleb", "bread");
        return changed;
    }

    static bool HasPictureFile(int id) {
        return QFile::exists(ImageUtility::GetImagePath(PictureName(id), ImageSize::_1000));
    }

    ScriptedServer server;
    const QString file = Profile::DataPath("AppStruct");
};

TEST_F(Sync, AFirstStartFetchesEverythingAndASecondNothing) {
    // A hash without its file must not be sent, or the service could answer that nothing is new.
    // The request below carries an empty one.
    Preferences::SetString("hash", "of a file that is gone");
    ASSERT_TRUE(Start());
    EXPECT_EQ(server.RequestsTo("GetData").value(0).form,
              (Form{{"hash", ""}, {"version", ""}, {"userID", "1"}, {"deviceID", "device"}, {"apikey", "key"}}));
    // Sixty requests, five for each of 12 pictures.
    EXPECT_EQ(server.RequestsTo("/images/").size(), 12 * 5);
    EXPECT_EQ(server.RequestsTo("/images/400/P0300.png").size(), 1);
    EXPECT_EQ(Symbol(kThings).GetImage(), PictureName(kWater));
    EXPECT_FALSE(notices.IsBusy());

    Offer(kCurrent);
    // Clearing the list makes value(0) below the request of the second start.
    server.requests.clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(server.RequestsTo("GetData").value(0).form.value(0).second, "first");
    EXPECT_TRUE(server.RequestsTo("/images/").isEmpty());
    EXPECT_EQ(Data::GetPictogramName(kWater), "woda");
}

TEST_F(Sync, AFirstStartFailsOnAnyReplyThatIsNoDatabase) {
    // In order: nothing new, a refusal, data that lacks the database, and text that is not JSON.
    // None may leave a file or a hash behind, or the next start would no longer count as the
    // first.
    for (const char* reply :
         {kCurrent, R"({"Code":403,"Message":"No"})", R"({"Code":200,"Data":{"Hash":"h"}})", "<p>"}) {
        Offer(reply);
        EXPECT_FALSE(Start()) << reply;
        EXPECT_FALSE(Data::IsLoaded() || QFile::exists(file) || Preferences::HasKey("hash")) << reply;
    }
}

TEST_F(Sync, AFirstStartAsksAgainUntilTheServiceAnswers) {
    server.replies[kGetData] = {.status = 500};
    DataSync::AppStart(&owner, [&](bool success) { answers.append(success); });
    ASSERT_TRUE(StepUntil([&] { return !notices.dialogs.isEmpty(); }));
    // A failed request gives no answer yet. The app stays busy behind a dialog, and accepting that
    // sends the request again.
    EXPECT_TRUE(answers.isEmpty() && notices.IsBusy());

    Offer(WriteJson(database));
    notices.dialogs[0].accept();
    Settle();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Sync, ARestartBeforeTheFetchedDatabaseIsInUseFindsItKept) {
    DataSync::AppStart(&owner, [&](bool success) { answers.append(success); });
    // The wait ends as soon as the file exists, without Settle, so the next Start comes before the
    // first has run to its end. It has to use the kept file and not ask for the data again.
    ASSERT_TRUE(StepUntil([&] { return QFile::exists(file); }));
    server.requests.clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(server.RequestsTo("GetData").isEmpty());
    EXPECT_EQ(Preferences::GetString("hash"), "first");
    EXPECT_TRUE(HasPictureFile(kApple));
    EXPECT_EQ(Data::GetPictogramName(kWater), "woda");
}

TEST_F(Sync, TheWordsOfALanguageNotInUseAreReadFromTheFileWhenItComesIntoUse) {
    ASSERT_TRUE(Start());
    Offer(kCurrent);
    ASSERT_TRUE(Start());
    // The file is changed under the running app, so that the names show where they were read from.
    const auto nameInFile = [&](int language, const QString& name) {
        Json document = ParseJson(ReadFile(file)).value();
        for (Json& row : document["Data"]["Data"]["Names"]) {
            if (row["pictogramID"] == std::to_string(kWater) && row["languageID"] == std::to_string(language)) {
                row["name"] = name.toStdString();
            }
        }
        WriteFile(file, WriteJson(document));
    };
    nameInFile(kEnglish, "water from the file");
    nameInFile(kPolish, "woda z pliku");
    // Polish is in use and its words are in memory, so the changed file does not show yet.
    EXPECT_EQ(Data::GetPictogramName(kWater), "woda");

    Lang::SetLanguage("English");
    EXPECT_EQ(Data::GetPictogramName(kWater), "water from the file");
    EXPECT_EQ(Symbol(kWant).GetConjugation(3), "wants");
    EXPECT_THAT(Symbol(kMum).GetSynonyms(), ElementsAre("mother"));
    EXPECT_EQ(Symbol(kMum).GetNounIndex(), 4);

    // The language left is read again when it comes back.
    Lang::SetLanguage("Polish");
    EXPECT_EQ(Data::GetPictogramName(kWater), "woda z pliku");
    nameInFile(kEnglish, "water, later");
    Lang::SetLanguage("English");
    EXPECT_EQ(Data::GetPictogramName(kWater), "water, later");

    // A file that is gone leaves the names of the records, and nothing fails.
    ASSERT_TRUE(QFile::remove(file));
    Lang::SetLanguage("Polish");
    // With no file to read, the name comes from the symbol's own record.
    EXPECT_EQ(Data::GetPictogramName(kWater), Symbol(kWater).name.value_or("unnamed"));
}

TEST_F(Sync, AnUpdateThatWaitsForTheRestartLeavesTheWordsOfTheDatabaseInUse) {
    ASSERT_TRUE(Start());
    Offer(kCurrent);
    ASSERT_TRUE(Start());
    Json changed = ChangedDatabase();
    for (Json& row : changed["Data"]["Data"]["Names"]) {
        if (row["pictogramID"] == std::to_string(kWater) && row["languageID"] == std::to_string(kEnglish)) {
            row["name"] = "water of the update";
        }
    }
    Offer(WriteJson(changed));
    sync->RunSynchActions();
    Settle();
    ASSERT_EQ(notices.banners.size(), 1);

    Lang::SetLanguage("English");
    // The fetched update already has another English name. Until the restart the words have to
    // come from the database in use, even for a language that is loaded only now.
    EXPECT_EQ(Data::GetPictogramName(kWater), "water");
    EXPECT_EQ(Symbol(kWant).GetConjugation(3), "wants");
}

TEST_F(Sync, ADamagedFileIsFetchedAnew) {
    ASSERT_TRUE(Start());
    // Nine bytes fewer leave JSON that cannot be parsed. The file then counts as missing, and the
    // empty hash asks for the whole database.
    WriteFile(file, ReadFile(file).chopped(9));
    server.requests.clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(server.RequestsTo("GetData").value(0).form.value(0).second, "");
    EXPECT_EQ(ReadFile(file), WriteJson(database));
}

TEST_F(Sync, AnUpdateThatIsBadOrCannotBeWrittenKeepsTheOldHash) {
    ASSERT_TRUE(Start());
    Json bad = ChangedDatabase();
    // A database without names is incomplete, so the stored file has to stay the same to the last
    // byte.
    bad["Data"]["Data"].erase("Names");
    Offer(WriteJson(bad));
    sync->RunSynchActions();
    Settle();
    EXPECT_EQ(ReadFile(file), WriteJson(database));

    // A directory in place of the file makes writing fail. If the new hash were saved all the
    // same, the service would see the app as current and the update would be lost.
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    Offer(WriteJson(ChangedDatabase()));
    sync->RunSynchActions();
    Settle();
    EXPECT_EQ(notices.fileFailures.size(), 1);
    EXPECT_EQ(Preferences::GetString("hash"), "first");
    EXPECT_TRUE(notices.banners.isEmpty());
}

TEST_F(Sync, NewDataComesIntoUseOnlyWithTheRestart) {
    ASSERT_TRUE(Start());
    Offer(WriteJson(ChangedDatabase()));
    sync->RunSynchActions();
    Settle();
    EXPECT_FALSE(Data::GetPictogram(kBread));
    // The bread's picture is fetched ahead, and the apple's stays because the old database still
    // shows it. It goes when the banner is clicked and the data is reloaded.
    EXPECT_TRUE(HasPictureFile(kBread) && HasPictureFile(kApple));

    ASSERT_EQ(notices.banners.size(), 1);
    notices.banners[0].click();
    EXPECT_EQ(host.reloads, 1);
    EXPECT_FALSE(HasPictureFile(kApple));
    Offer(kCurrent);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Data::GetPictogramName(kBread), "chleb");
}

TEST_F(Sync, AnEarlyRestartWaitsForThePicturesAndFailedOnesAreFetchedLater) {
    ASSERT_TRUE(Start());
    Offer(WriteJson(ChangedDatabase()));
    // One size of the bread's picture is missing, the same size that HasPictureFile looks for.
    server.replies["/images/1000/P0303.png"] = {.status = 404};
    sync->RunSynchActions();
    // The reload is asked for while pictures are still on their way, so it has to wait. A picture
    // that fails must not hold it up for good.
    sync->ReloadData();
    EXPECT_TRUE(notices.IsBusy() && host.reloads == 0);
    Settle();
    EXPECT_TRUE(host.reloads == 1 && !HasPictureFile(kBread));

    server.replies.remove("/images/1000/P0303.png");
    Offer(kCurrent);
    // The service reports nothing new, yet this run still has to fetch the picture that failed
    // before.
    sync->RunSynchActions();
    Settle();
    EXPECT_TRUE(HasPictureFile(kBread));
}

TEST_F(Sync, OnlyAnotherVersionWithAWebAddressIsOffered) {
    const QSignalSpy known(sync, &DataSync::newVersionKnown);
    const QSignalSpy opened(CommonManager::Instance(), &CommonManager::openUrlRequested);
    // The first offer has the version already in use, the second a link that is no web address.
    // Only the third may be announced.
    const std::pair<const char*, const char*> offers[] = {
        {"1.0", "https://example.org/same"}, {"2.0", "file:///bin/sh"}, {"2.0", "https://example.org/new"}};
    for (const auto& [version, link] : offers) {
        const Json data = Json::array({{{"version", version}, {"link", link}}});
        server.replies[kCheckVersion] = {WriteJson({{"Code", 100}, {"Message", ""}, {"Data", data}})};
        server.requests.clear();
        sync->CheckVersion();
        // This waits for the request only. The count of signals is checked after the loop, so an
        // early offer that was announced by mistake would make it more than one.
        ASSERT_TRUE(StepUntil([&] { return !server.requests.isEmpty(); }));
    }
    ASSERT_TRUE(StepUntil([&] { return !known.isEmpty(); }));
    DataSync::DownloadActualization();
    EXPECT_EQ(known.size(), 1);
    EXPECT_EQ(opened.value(0).value(0), "https://example.org/new");
}

TEST_F(Sync, AnInstallerWithoutThePublishersSignatureIsDeletedUnrun) {
    RefusingInstallerLauncher launcher;
    InstallerWIN installer(server.Url("/setup"), launcher);
    const QString older = Profile::DataPath("Installers/1.0.exe");
    WriteFile(older, "older");
    bool downloaded = false;

    // The version becomes part of the file name, and ".." would lead out of the folder for
    // installers. The download is refused and the path stays empty.
    installer.DownloadInstaller("../2.0", [&] { downloaded = true; });
    EXPECT_EQ(installer.InstallerPath(), "");
    installer.DownloadInstaller("2.0", [&] { downloaded = true; });
    ASSERT_TRUE(StepUntil([&] { return downloaded; }));
    // The finished download takes the place of the installer of the older version.
    EXPECT_TRUE(QFile::exists(installer.InstallerPath()) && !QFile::exists(older));

    installer.Install();
    EXPECT_FALSE(QFile::exists(installer.InstallerPath()));
    // The app quits only for an installer that runs. This one was refused, so it goes on running.
    EXPECT_EQ(host.quits, 0);
}

}  // namespace
}  // namespace ovra::test
