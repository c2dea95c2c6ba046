/*
 * Sends resources to the community service and downloads them again, checking both the result
 * handed to the callback and what stays behind: tables, boards, symbols, files and the busy bar.
 * In the round trips Send stores a file, Download confirms the question on the screen, and the
 * test then reads the local data. The client's view of the free room is set by hand before an
 * upload, since without it nothing is sent. A second fixture uses a scripted server to hold back
 * or fail the file request.
 */
#include <QBuffer>

#include "platform/nrbf/Nrbf.h"
#include "support/framework/Drawings.h"
#include "support/framework/ScriptedServer.h"
#include "web/community/CommunityBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

// Gives bytes that can be read as a picture, which the symbol test relies on when it contrasts
// them with a drawing sent in the same place.
QByteArray Png(QColor color) {
    QImage picture(8, 8, QImage::Format_RGBA8888);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    picture.save(&buffer, "PNG");
    return bytes;
}

class ResourceTransfersTest : public CommunityBench {
protected:
    /// Sends and answers whether the service took it; none when it was refused before sending.
    std::optional<bool> Send(const QByteArray& file, const QString& fileType, double size, int type = 1) {
        std::optional<bool> result;
        Community().SendResourceToServer(
            "Dom", "Tablica", type, file, "Tablica", fileType, [&](bool taken) { result = taken; }, size);
        // A refusal before sending shows the warning and never runs the callback, so waiting for
        // the result alone would run out of time. It is an EXPECT because gtest's ASSERT macros
        // need a function that returns void.
        EXPECT_TRUE(StepUntil([&] { return result.has_value() || screen.Shows("Uwaga!"); }));
        return result;
    }

    /// Downloads the account's only item, answering its question with yes.
    std::optional<bool> Download(const QString& question) {
        // Exactly one stored item is expected, so a test that uploads again has to delete the
        // earlier item first, as the symbol test does with remove.
        const QList<ServerResource> mine = Mine();
        EXPECT_EQ(mine.size(), 1);
        std::optional<bool> added;
        Community().DownloadResourceFromServer(mine.value(0), [&](bool result) { added = result; });
        Answer(question, "Tak");
        EXPECT_TRUE(StepUntil([&] { return added.has_value(); }));
        return added;
    }

    // No answer counts as a failed export. The package lands at path, from where a test reads the
    // bytes it uploads.
    bool Export(const CommandView& table, const QString& path) {
        return Await<bool>([&](auto done) { Packages::ExportCmdPackage(&owner, table, path, done, {}, true); })
            .value_or(false);
    }

    // A name is enough here, since the tests tell tables apart by name.
    static CommandView Table(const QString& name) {
        CommandView table;
        table.name = name;
        return table;
    }

    QString package = folder.filePath("package.gzip");
};

TEST_F(ResourceTransfersTest, ASingleFileOfTenMegabytesOrAFullCloudIsRefusedBeforeSending) {
    EXPECT_EQ(Send("x", "4", 10), std::nullopt) << "before any status, there is no room";
    // The warning has to be closed after each refusal. Send also stops waiting when it sees
    // "Uwaga!", so a box left open would end the next wait at once.
    screen.Tap("OK");

    Community().SetCloudSpace(kSpace, 0);
    // The limit itself is refused: 10 * 1024 * 1024 = 10485760 is too much, while one byte less is
    // taken at the end of the test. The size passed along decides, not the one byte of the file.
    EXPECT_EQ(Send("x", "4", 10 * 1024 * 1024), std::nullopt);
    EXPECT_TRUE(screen.Shows("Zasób jest za duży do wysłania (max. 10 MB)."));
    screen.Tap("OK");

    // The first number is the whole room and the second the used part, so 100 - 50 leaves 50, too
    // little for 60.
    Community().SetCloudSpace(100, 50);
    EXPECT_EQ(Send("x", "4", 60), std::nullopt);
    EXPECT_TRUE(screen.Shows("Brak wolnego miejsca w chmurze."));
    screen.Tap("OK");
    // None of the refused files reached the service.
    EXPECT_TRUE(Mine().isEmpty());

    Community().SetCloudSpace(kSpace, 0);
    EXPECT_EQ(Send("x", "4", 10 * 1024 * 1024 - 1), true);
    EXPECT_EQ(Mine().size(), 1);
}

TEST_F(ResourceTransfersTest, PartsHaveNoLimitOfTheirOwnAndARefusalOfTheServiceIsAFailure) {
    Community().SetCloudSpace(kSpace, 0);
    // Each part has its bytes, its name and its file type: "2" for the structure, "3" for the
    // thumbnail and "1" for the full picture.
    const QList<ResourceFileServer> parts{{nrbf::Encode(QString("{}")), "Struktura piktogramu", "2"},
                                          {Png(Qt::red), "Miniatura", "3"},
                                          {Png(Qt::red), "Pełny rozmiar", "1"}};
    std::optional<bool> taken;
    // 11 MB is over the limit of a single file, yet it goes through when sent as parts.
    Community().SendResourceToServer(
        "Kot", "Piktogram Kot", 4, parts, [&](bool result) { taken = result; }, 11 * 1024 * 1024);
    ASSERT_TRUE(StepUntil([&] { return taken.has_value(); }));
    EXPECT_TRUE(*taken);

    // The service has less room than the client was told of.
    taken.reset();
    Community().SendResourceToServer(
        "Kot", "Piktogram Kot", 4, parts, [&](bool result) { taken = result; }, 30 * 1024 * 1024);
    ASSERT_TRUE(StepUntil([&] { return taken.has_value(); }));
    // The refusal arrives through the callback as false, and the list still holds only the first
    // upload.
    EXPECT_FALSE(*taken);
    EXPECT_EQ(Mine().size(), 1);
}

TEST_F(ResourceTransfersTest, ATablePackageComesBackAsASecondTableAndLeavesNoTemporaryFile) {
    // The table is saved locally first, so the download meets one of the same name and has to add
    // a second beside it, not replace it.
    ASSERT_TRUE(UserConfig::SaveCommunicationTables({Table("Śniadanie")}));
    ASSERT_TRUE(Export(Table("Śniadanie"), package));
    Community().SetCloudSpace(kSpace, 0);
    ASSERT_EQ(Send(ReadFile(package), "4", 100), true);

    EXPECT_EQ(Download("Pobrać tablicę komunikacyjną z serwera?"), true);
    QStringList names;
    for (const CommandView& table : UserConfig::GetCommunicationTables()) {
        names.append(table.name);
    }
    EXPECT_THAT(names, ElementsAre("Śniadanie", "Śniadanie"));
    EXPECT_FALSE(QFile::exists(ResourceTransfers::TablePackagePath()));
    EXPECT_FALSE(LoadBar::IsActive());
}

TEST_F(ResourceTransfersTest, ABoardPackageComesBackAsANewBoard) {
    // The number of boards is the proof of the import: it must grow by exactly one, and the board
    // that was exported stays.
    const QStringList before = Data::GetViewsIDs();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(Await<bool>([&](auto done) {
                    Packages::ExportDrtPackage(&owner, before.first(), package, done, {}, true);
                }).value_or(false));
    Community().SetCloudSpace(kSpace, 0);
    // The last argument, the resource type, chooses the question and the import: 1 is a table, 2 a
    // board structure, 3 a task template and 4 a symbol. The file type "4" is the same as for a
    // table package.
    ASSERT_EQ(Send(ReadFile(package), "4", 100, 2), true);

    EXPECT_EQ(Download("Pobrać strukturę wyrażeń z serwera?"), true);
    EXPECT_EQ(Data::GetViewsIDs().size(), before.size() + 1);
    EXPECT_FALSE(QFile::exists(ResourceTransfers::StructurePackagePath()));
    EXPECT_FALSE(LoadBar::IsActive());
}

TEST_F(ResourceTransfersTest, ATableInAStructureFileIsTakenWithoutTheBusyBar) {
    const QByteArray record = WriteJson(Table("Obiad").GetJson());
    Community().SetCloudSpace(kSpace, 0);
    // Here the table travels as encoded JSON text under file type "2", not as a package under "4",
    // but the question and the added table are the same.
    ASSERT_EQ(Send(nrbf::Encode(QString::fromUtf8(record)), "2", 100), true);

    EXPECT_EQ(Download("Pobrać tablicę komunikacyjną z serwera?"), true);
    ASSERT_EQ(UserConfig::GetCommunicationTables().size(), 1);
    EXPECT_EQ(UserConfig::GetCommunicationTables()[0].name, "Obiad");
    EXPECT_FALSE(LoadBar::IsActive());
}

TEST_F(ResourceTransfersTest, APackageThatCannotBeImportedSaysSoAndClearsTheBusyBar) {
    Community().SetCloudSpace(kSpace, 0);
    // The upload succeeds, as the service takes these bytes as they are. Only the import after the
    // download can fail.
    ASSERT_EQ(Send("not a package", "4", 100), true);

    EXPECT_EQ(Download("Pobrać tablicę komunikacyjną z serwera?"), false);
    EXPECT_TRUE(screen.Shows("Nie udało się pobrać tablicy."));
    EXPECT_TRUE(UserConfig::GetCommunicationTables().isEmpty());
    EXPECT_FALSE(LoadBar::IsActive());
    // Neither the download cache nor the data folder keeps the refused bytes.
    IO::ForeachFile(Profile::Paths().data, [](const QFileInfo& file) {
        EXPECT_NE(ReadFile(file.filePath()), "not a package") << file.filePath().toStdString();
    });
}

TEST_F(ResourceTransfersTest, ATaskTemplateIsFetchedButNotAdded) {
    Community().SetCloudSpace(kSpace, 0);
    ASSERT_EQ(Send(nrbf::Encode(QString("{\"name\":\"Mycie\"}")), "2", 100, 3), true);

    // False does not mean a failed transfer here. The download is confirmed as usual, and the
    // message then says that the template was not added.
    EXPECT_EQ(Download("Pobrać szablon zadania z serwera?"), false);
    EXPECT_TRUE(screen.Shows("Nie dodano szablonu zadania."));
}

TEST_F(ResourceTransfersTest, ASymbolNeedsItsStructureAndItsFullPicture) {
    // This symbol stays for the whole test. Its JSON serves as the structure part, and a
    // successful download adds a second symbol of the same name.
    const int own = AddOwnSymbol("Burek");
    const QString json = QString::fromUtf8(WriteJson(Symbol(own).GetJson(true, true)));
    Community().SetCloudSpace(kSpace, 0);
    // The lambda returns void, so ASSERT may be used in it, but a failure leaves only the lambda
    // and not the test.
    const auto upload = [&](const QList<ResourceFileServer>& parts) {
        std::optional<bool> taken;
        Community().SendResourceToServer(
            "Burek", "Piktogram Burek", 4, parts, [&](bool result) { taken = result; }, 100);
        ASSERT_TRUE(StepUntil([&] { return taken == true; }));
    };
    // The structure is left out on purpose. The upload is still taken, and it is the download that
    // answers false and adds nothing.
    upload({{Png(Qt::blue), "Miniatura", "3"}, {Png(Qt::blue), "Pełny rozmiar", "1"}});
    const qsizetype symbols = Data::Pictograms().Size();
    EXPECT_EQ(Download("Pobrać piktogram z serwera?"), false);
    EXPECT_EQ(Data::Pictograms().Size(), symbols);
    screen.Tap("OK");
    // Download expects a single stored item, so the list must be empty before the next upload. The
    // delete gets no callback, hence the wait on the list itself.
    const auto remove = [&] {
        CommunityMethods::DeleteResource(&owner, Mine().value(0).id, {});
        ASSERT_TRUE(StepUntil([&] { return Mine().isEmpty(); }));
    };
    remove();

    // A drawing in place of the picture would show whatever file of this disk it names.
    const QString other = folder.filePath("other.png");
    WriteFile(other, Png(Qt::red));
    // Structure and thumbnail are the same as in the accepted upload below, so the drawing alone
    // causes the refusal.
    upload({{nrbf::Encode(json), "Struktura piktogramu", "2"},
            {Png(Qt::blue), "Miniatura", "3"},
            {DrawingOf(other), "Pełny rozmiar", "1"}});
    EXPECT_EQ(Download("Pobrać piktogram z serwera?"), false);
    EXPECT_EQ(Data::Pictograms().Size(), symbols);
    screen.Tap("OK");
    remove();
    upload({{nrbf::Encode(json), "Struktura piktogramu", "2"},
            {Png(Qt::blue), "Miniatura", "3"},
            {Png(Qt::blue), "Pełny rozmiar", "1"}});
    EXPECT_EQ(Download("Pobrać piktogram z serwera?"), true);
    ASSERT_EQ(Data::Pictograms().Size(), symbols + 1);
    QStringList names;
    for (const PictogramPtr& child : Symbol(kRootSymbol).GetChildren(false)) {
        names.append(child->GetName());
    }
    // One is the symbol made at the start and the other the downloaded one, both directly under
    // the root.
    EXPECT_EQ(names.count("Burek"), 2);
}

/// The same before a scripted service that can stall or fail.
class StalledTransfersTest : public CommunityBench {
protected:
    // The constructor body runs once scripted exists and before gtest calls SetUp, so the address
    // is known and access is already replaced when set-up begins.
    StalledTransfersTest() { access = {scripted.Url(), "key"}; }

    static ServerResource Resource(const QString& type, const QString& url) {
        // One file of type "4" is enough for both kinds tested below. Reading the optional with
        // value() makes a record that cannot be parsed fail loudly.
        return ServerResource::FromJson({{"id", "1"},
                                         {"name", "Dom"},
                                         {"description", ""},
                                         {"icon", ""},
                                         {"splash", ""},
                                         {"type", type},
                                         {"price", "0"},
                                         {"hash", ""},
                                         {"files", {{{"id", "1"}, {"type", "4"}, {"name", "Tablica"}, {"url", url}}}}})
            .value();
    }

    ScriptedServer scripted;
};

TEST_F(StalledTransfersTest, AFailedOrAbortedDownloadLeavesNothingOnTheBusyBar) {
    // The resources name their file without an extension, and it is requested with .dat added, so
    // "files/stalled" arrives as stalled.dat.
    scripted.replies["/ruvo/files/stalled.dat"] = {.stall = true};
    scripted.replies["/ruvo/files/missing.dat"] = {.status = 404};
    for (const QString type : {"1", "2"}) {
        std::optional<bool> added;
        Community().DownloadResourceFromServer(Resource(type, "files/missing"), [&](bool result) { added = result; });
        Answer(type == "1" ? "Pobrać tablicę komunikacyjną z serwera?" : "Pobrać strukturę wyrażeń z serwera?", "Tak");
        ASSERT_TRUE(StepUntil([&] { return added.has_value(); }));
        EXPECT_FALSE(*added);
        EXPECT_FALSE(LoadBar::IsActive());
        EXPECT_TRUE(screen.Shows(type == "1" ? "Nie udało się pobrać tablicy." : "Nie udało się pobrać książki."));
        screen.Tap("OK");

        added.reset();
        Community().DownloadResourceFromServer(Resource(type, "files/stalled"), [&](bool result) { added = result; });
        Answer(type == "1" ? "Pobrać tablicę komunikacyjną z serwera?" : "Pobrać strukturę wyrażeń z serwera?", "Tak");
        // Waits until the request has arrived and the bar is up, so that Clear interrupts a
        // running download and not one that has yet to start.
        ASSERT_TRUE(StepUntil([&] { return scripted.RequestsTo("stalled").size() > 0 && LoadBar::IsActive(); }));
        Community().Clear();
        StepFrames(3);
        EXPECT_FALSE(LoadBar::IsActive());
        // An aborted download never reports back, whereas the 404 above reported false. The frames
        // stepped before this give a late callback the time to show.
        EXPECT_FALSE(added.has_value());
        // Without this the second pass would find the stalled request of the first and could abort
        // too early.
        scripted.requests.clear();
    }
}

TEST_F(StalledTransfersTest, AKindThatIsUnknownAsksNothing) {
    // FAIL in the callback turns any answer into a failure, since a type outside the known kinds
    // must bring neither a question nor a result.
    Community().DownloadResourceFromServer(Resource("7", "files/a"), [](bool) { FAIL(); });
    StepFrames(3);
    EXPECT_FALSE(screen.Shows("Tak"));
}

}  // namespace
}  // namespace ovra::test
