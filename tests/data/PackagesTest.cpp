/*
 * Checks the export and import of communication tables and boards as package files. Most tests
 * write a package, by a real export or by packing a chosen header with Forge, then import it and
 * look at the tables, symbols, pictures and recordings that result. Await turns the callback
 * interface into plain return values. Own symbols get new ids on arrival while standard ones keep
 * theirs, and a refused package must leave the data folder as it was, for which Files takes a
 * picture before and after.
 */
#include "data/images/ImageUtility.h"
#include "data/images/Pictures.h"
#include "data/packages/PackageContent.h"
#include "data/packages/Packages.h"
#include "settings/UserConfig.h"
#include "settings/records/Recordings.h"
#include "support/data/DataBench.h"
#include "support/framework/Drawings.h"
#include "support/framework/HostileArchives.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class PackagesTest : public DataBench {
protected:
    void Build(Scene& built) override {
        DataBench::Build(built);
        built.Add<Packages>();
    }

    /// Starts the app on an empty profile, as on someone else's device.
    void MoveToAnotherDevice() {
        // The scene goes first, so that the running app does not work on the data folder while it
        // is removed. The package lies outside that folder and survives the move.
        scene.reset();
        QDir(Profile::Paths().data).removeRecursively();
        Preferences::DeleteAll();
        // Deleting the preferences took the language with them, and the tests compare Polish
        // names.
        Preferences::SetString("Lang", "Polish");
        Restart();
    }

    template <typename Result, typename Start>
    static Result Await(Start start) {
        std::optional<Result> result;
        // Emplace keeps two cases apart when Result is itself an optional: an answer without a
        // header fills the outer optional, while no answer leaves it empty and is reported as a
        // timeout.
        start([&result](const Result& answer) { result.emplace(answer); });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(Result());
    }

    bool Export(const CommandView& table) {
        return Await<bool>([&](auto done) { Packages::ExportCmdPackage(&owner, table, package, done); });
    }

    using ImportFunction = void (*)(const QObject*, const QString&, Packages::HeaderMethod, StringMethod, bool);

    std::optional<ArchiveHeader> Import(ImportFunction import = Packages::ImportCmdPackage) {
        // The last argument, false, keeps the package file after the import, so a test can import
        // it again or look at it. The tests that expect the file to be gone pass true.
        return Await<std::optional<ArchiveHeader>>([&](auto done) { import(&owner, package, done, {}, false); });
    }

    /// A package with this header and no files.
    void Forge(const Json& parameters) {
        ASSERT_TRUE(Await<bool>([&](auto done) {
            Archivizer::PackArchive(&owner, ArchiveHeader{parameters}, folder.path(), {}, package, {}, done);
        }));
    }

    /// Every file of the data folder with its content.
    static QMap<QString, QByteArray> Files() {
        StepFrames(2);
        QMap<QString, QByteArray> files;
        IO::ForeachFile(Profile::Paths().data,
                        [&](const QFileInfo& file) { files.insert(file.filePath(), ReadFile(file.filePath())); });
        return files;
    }

    static bool ShowsPictureOf(int symbol, int sendersSymbol) {
        const QImage picture = ReadPicture(ImageUtility::GetImagePath(Symbol(symbol).GetImage(), ImageSize::_50));
        const QColor shown = picture.isNull() ? QColor() : picture.pixelColor(picture.rect().center());
        const QColor sent = sample::PictureColor(sendersSymbol);
        // The picture may have been encoded again on the way, so the differences of the three
        // channels may add up to 9. A missing picture gives an invalid colour and fails whatever
        // the distance.
        const int distance =
            qAbs(shown.red() - sent.red()) + qAbs(shown.green() - sent.green()) + qAbs(shown.blue() - sent.blue());
        return shown.isValid() && distance < 10;
    }

    static CommandView Table(const QList<CommandPictogram>& entries) {
        CommandView table;
        table.name = "Śniadanie";
        table.commands = entries;
        return table;
    }

    QString package = folder.filePath("package.gzip");
    // A header that imports without trouble; tests copy it and change one part. Its lists are JSON
    // inside strings, so "null" here is a text of four letters that stands for an empty list, not
    // a missing value.
    Json plainTable{{"cmdViewName", "Dom"},
                    {"cmdView", R"({"name":"Dom","commands":null})"},
                    {"imgs", R"([""])"},
                    {"auds", "null"},
                    {"pics", R"([{"id":-2,"name":"kot"}])"}};
};

TEST_F(PackagesTest, ATableTravelsWithItsOwnSymbolsPicturesAndRecordings) {
    const int plain = AddOwnSymbol("bez obrazka");
    const int granny = AddOwnSymbol("babcia");
    GivePicture(granny);
    const int twin = Symbol(granny).DuplicatePictogram(true, false, false);
    // The two symbols now name the same picture file, and both must have a picture after the
    // import.
    Symbol(twin).image = Symbol(granny).image;
    CommandView table = Table({{plain, "a"}, {granny, "b"}, {granny, "c"}, {sample::kWater, "d"}, {twin, "e"}});
    // Entries 1 and 3 share one recording, one on an own symbol and the other on a standard one.
    table.commands[1].audioPath = table.commands[3].audioPath = recordings::NewPath();
    WriteFile(table.commands[1].audioPath, "RIFF voice");
    const QString sent =
        QString::fromStdString(PackageContent::OfTable(table).header.parameters["cmdView"].get<std::string>());
    // The header must not carry the sender's folder, only a path within the package.
    EXPECT_FALSE(sent.contains(folder.path())) << sent.toStdString();
    EXPECT_TRUE(sent.contains("Audios/")) << sent.toStdString();
    ASSERT_TRUE(Export(table));

    MoveToAnotherDevice();
    // This symbol takes up an own id on the new device before the import, so the incoming symbols
    // have to be given others instead of replacing it.
    const int resident = AddOwnSymbol("tutejszy");
    ASSERT_TRUE(Import());
    // What is compared below was read back after a restart, not just held in memory.
    Restart();

    const QList<CommandPictogram> entries = UserConfig::GetCommunicationTables().value(0).commands;
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(Symbol(resident).GetName(), "tutejszy");
    EXPECT_EQ(entries[0].GetName(), "bez obrazka");
    EXPECT_EQ(Symbol(entries[0].pictogramID).GetImage(), "");
    EXPECT_EQ(entries[1].GetName(), "babcia");
    // An own symbol used twice in the table arrives as one symbol.
    EXPECT_EQ(entries[2].pictogramID, entries[1].pictogramID);
    EXPECT_EQ(entries[3].pictogramID, sample::kWater);
    EXPECT_TRUE(ShowsPictureOf(entries[1].pictogramID, granny));
    EXPECT_TRUE(ShowsPictureOf(entries[4].pictogramID, granny));

    // The imported symbols are gathered in a catalog named after the table. It has three children,
    // for `plain`, `granny` and `twin`; water is a standard symbol and stays where it is.
    const Pictogram& catalog = Symbol(Symbol(entries[1].pictogramID).Parents.at(0));
    EXPECT_EQ(catalog.GetName(), "Śniadanie");
    EXPECT_EQ(catalog.Children.size(), 3);
    EXPECT_TRUE(entries[1].HasRecording());
    EXPECT_EQ(ReadFile(entries[1].audioPath), "RIFF voice");
    // The shared recording is still one file for both entries.
    EXPECT_EQ(entries[3].audioPath, entries[1].audioPath);
    EXPECT_FALSE(QFileInfo::exists(Profile::DataPath("IMPORT")));
}

TEST_F(PackagesTest, ABoardTravelsWithItsOwnSymbolsAndAvatar) {
    const int granny = AddOwnSymbol("babcia");
    GivePicture(granny);
    ViewPtr view = Data::AddView("Rodzina", "Moje");
    const int reference = view->AddReference(granny, 0, false)->id;
    view->AddReference(sample::kMum, 0, false);
    view->SetAvatar(granny);
    // Clears `view` while taking its id, so no pointer into the old scene is held when that scene
    // is torn down.
    const QString viewID = std::exchange(view, nullptr)->StructID();
    ASSERT_TRUE(Await<bool>([&](auto done) { Packages::ExportDrtPackage(&owner, viewID, package, done); }));
    EXPECT_FALSE(
        Await<bool>([&](auto done) { Packages::ExportDrtPackage(&owner, "unknown", package, done, {}, true); }));

    MoveToAnotherDevice();
    AddOwnSymbol("tutejszy");
    // A board is not accepted as a table. The refusal leaves the file in place for the proper
    // import on the next line.
    EXPECT_FALSE(Import(Packages::ImportCmdPackage));
    ASSERT_TRUE(Import(Packages::ImportDrtPackage));
    Restart();

    view = Data::GetView(Data::GetCustomData().ViewsCategories().Value("Moje").value(0));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetName(), "Rodzina");
    EXPECT_THAT(Names(view->ChangeCatalog(0)), ElementsAre("babcia", Symbol(sample::kMum).GetName()));
    // The reference keeps the sender's id, while the symbol it points to has to be looked up, as
    // its id may have changed.
    EXPECT_TRUE(ShowsPictureOf(view->GetReference(reference)->pictogramID, granny));
    EXPECT_EQ(view->GetAvatar()->GetName(), "babcia");
}

TEST_F(PackagesTest, StandardSymbolsTravelAsIdsAndAForeignPathPacksNothing) {
    CommandView table = Table({{sample::kWater, "a"}});
    // The path starts with the recordings folder but leads to its parent. The folder is created
    // next, so that the path can be resolved, and "auds" must still come out empty.
    table.commands[0].audioPath = recordings::Folder() + "/..";
    QDir().mkpath(recordings::Folder());
    ASSERT_TRUE(Export(table));
    const auto header = Import();
    ASSERT_TRUE(header);
    for (const char* key : {"imgs", "auds", "pics"}) {
        EXPECT_EQ(header->parameters[key], "null") << key;
    }
    EXPECT_TRUE(Data::GetCustomData().customPictograms.Keys().isEmpty());
}

TEST_F(PackagesTest, AnExistingFileIsReplacedOnlyWithConsent) {
    WriteFile(package, "older");
    bool written = false;
    Packages::ExportCmdPackage(&owner, Table({}), package, [&](bool success) { written = success; });
    // Until the user accepts, the old file stays untouched; the export goes on only from the
    // dialog.
    ASSERT_EQ(notices.dialogs.size(), 1);
    EXPECT_EQ(notices.dialogs[0].title, "Plik package.gzip już istnieje. Nadpisać?");
    EXPECT_EQ(ReadFile(package), "older");

    notices.dialogs[0].accept();
    ASSERT_TRUE(StepUntil([&] { return written; }));
    EXPECT_TRUE(Import());
}

TEST_F(PackagesTest, ImportsAskedForTogetherEachGetTheirOwnFiles) {
    const int granny = AddOwnSymbol("babcia");
    GivePicture(granny);
    ASSERT_TRUE(Export(Table({{granny, "a"}})));
    int imported = 0;
    // Both imports are started without waiting. Only the second may remove the package, and the
    // first must not lose its unpacked files to it.
    for (const bool last : {false, true}) {
        Packages::ImportCmdPackage(
            &owner, package, [&](const auto& header) { imported += header ? 1 : 0; }, {}, last);
    }
    ASSERT_TRUE(StepUntil([&] { return imported == 2; }));

    const QList<CommandView> tables = UserConfig::GetCommunicationTables();
    ASSERT_EQ(tables.size(), 2);
    // Importing the same package twice makes two symbols, each with a picture of its own.
    EXPECT_NE(tables[0].commands[0].pictogramID, tables[1].commands[0].pictogramID);
    EXPECT_TRUE(ShowsPictureOf(tables[0].commands[0].pictogramID, granny));
    EXPECT_TRUE(ShowsPictureOf(tables[1].commands[0].pictogramID, granny));
    EXPECT_FALSE(QFileInfo::exists(package));
}

TEST_F(PackagesTest, APackageCannotTakeFilesFromOutsideItself) {
    const QString photo = Profile::DataPath("private.png");
    const QString voice = recordings::Folder() + "/private.wav";
    WriteFile(photo, sample::Picture(1, 50));
    WriteFile(voice, "RIFF private");
    CommandView table = Table({{-2, "a"}, {-3, "b"}});
    table.commands[0].audioPath = table.commands[1].audioPath = voice;
    // The lists name files by steps upwards, with both kinds of slash, and by absolute paths. None
    // of them lies in the package.
    Forge({{"cmdViewName", "Dom"},
           {"cmdView", table.GetJson().dump()},
           {"imgs", Json::array({"../private.png", photo}).dump()},
           {"auds", Json::array({"..\\Audios\\private.wav", voice}).dump()},
           {"pics", R"([{"id":-2,"image":"../../private.png"},{"id":-3}])"}});

    ASSERT_TRUE(Import());
    EXPECT_TRUE(QFileInfo::exists(photo));
    // The import succeeds without these files: the recording was neither moved away nor copied
    // under a second name, and the entries end up without sound and picture.
    EXPECT_THAT(QDir(recordings::Folder()).entryList(QDir::Files), ElementsAre("private.wav"));
    const QList<CommandPictogram> entries = UserConfig::GetCommunicationTables().value(0).commands;
    ASSERT_EQ(entries.size(), 2);
    for (const CommandPictogram& entry : entries) {
        EXPECT_EQ(entry.audioPath, "");
        EXPECT_EQ(Symbol(entry.pictogramID).image, "");
    }
}

TEST_F(PackagesTest, AnOwnSymbolThatStayedBehindIsNotTakenForOneOfThisDevice) {
    const int resident = AddOwnSymbol("tutejszy");
    // Builds the board through its JSON, as a sender would have it. It refers to the resident's
    // id, but "pics" does not describe that symbol, so the id means nothing to the receiver even
    // though a symbol here has it.
    const ViewPtr sent = DataReferenceTree::FromJson(Data::AddView("Dom", "Moje")->GetJson(), "Dom", false);
    sent->AddReference(resident, 0, false);
    sent->AddReference(sample::kWater, 0, false);

    Forge({{"drtName", "Dom"}, {"drt", sent->GetJson().dump()}, {"imgs", "null"}, {"pics", "null"}});
    ASSERT_TRUE(Import(Packages::ImportDrtPackage));
    EXPECT_THAT(Names(Data::GetView(Data::GetViewsIDs().last())->ChangeCatalog(0)), ElementsAre("woda"));

    plainTable["cmdView"] = Table({{resident, "a"}, {sample::kWater, "b"}}).GetJson().dump();
    plainTable["pics"] = "null";
    Forge(plainTable);
    ASSERT_TRUE(Import());
    const QList<CommandPictogram> entries = UserConfig::GetCommunicationTables().value(0).commands;
    // The entry with the unknown own symbol is left out, and the standard one stays.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].command, "b");
}

TEST_F(PackagesTest, ADrawingInPlaceOfAPictureGivesTheSymbolNone) {
    const QString other = folder.filePath("other.png");
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(other));
    for (const QByteArray& drawing : {DrawingOf(other), CompressedDrawingOf(other)}) {
        // The name promises a JPEG, but the content is a drawing. The import is still accepted,
        // and only the picture is dropped.
        const QString inside = "CustomImages/_1000/-2.jpg";
        WriteFile(folder.filePath(inside), drawing);
        Json header = plainTable;
        header["imgs"] = "[\"" + inside.toStdString() + "\"]";
        ASSERT_TRUE(Await<bool>([&](auto done) {
            Archivizer::PackArchive(&owner, ArchiveHeader{header}, folder.path(), {inside}, package, {}, done);
        }));
        ASSERT_TRUE(Import());
    }
    QList<PictogramPtr> imported;
    // Each of the two imports made a catalog named "Dom" with one symbol, so two symbols are
    // gathered.
    for (const PictogramPtr& child : Symbol(kRootSymbol).GetChildren(false)) {
        if (child->GetName() == "Dom") {
            imported += child->GetPictograms();
        }
    }
    ASSERT_EQ(imported.size(), 2);
    for (const PictogramPtr& symbol : imported) {
        EXPECT_EQ(symbol->GetImage(), "") << symbol->GetName().toStdString();
    }
}

TEST_F(PackagesTest, ADamagedPackageChangesNothing) {
    const int granny = AddOwnSymbol("babcia");
    GivePicture(granny);
    ASSERT_TRUE(Export(Table({{granny, "a"}})));
    const auto before = Files();

    const QByteArray whole = ReadFile(package);
    // An empty file, half a package and one that lacks just its last byte.
    for (const qsizetype length : {qsizetype{0}, whole.size() / 2, whole.size() - 1}) {
        WriteFile(package, whole.left(length));
        EXPECT_FALSE(Import()) << length;
    }
    // In a merge patch null removes the key, so the first two cases are headers without that
    // entry. This is not the same as the text "null", which is a valid empty list. The case with
    // two symbols has a good one before the bad one, and the good one must not be left behind.
    const std::vector<Json> faults{{{"cmdViewName", nullptr}},
                                   {{"auds", nullptr}},
                                   {{"imgs", "[3]"}},
                                   {{"cmdView", R"({"name":"Do)"}},
                                   {{"cmdView", 7}},
                                   {
                                       {"pics", R"([{"id":-2},{"id":-3,"name":[]}])"},
                                   },
                                   {{"pics", R"({"id":-2})"}}};
    for (const Json& fault : faults) {
        Json parameters = plainTable;
        parameters.merge_patch(fault);
        Forge(parameters);
        EXPECT_FALSE(Import()) << fault;
    }
    // The symbols in "pics" are sound here, so they too must be gone when the board itself turns
    // out to be unusable.
    Forge({{"drtName", "Dom"}, {"drt", "{}"}, {"imgs", "null"}, {"pics", plainTable["pics"]}});
    EXPECT_FALSE(Import(Packages::ImportDrtPackage));
    EXPECT_EQ(Files(), before);

    // The unchanged header does import, which shows that the refusals above came from the single
    // faults.
    Forge(plainTable);
    EXPECT_TRUE(Import());
}

// A few kilobytes from a friend that stand for gigabytes on this disk: refused, with nothing of them left behind.
TEST_F(PackagesTest, APackageThatUnpacksPastTheCeilingOrNamesOneTextOverAndOverChangesNothing) {
    // Lowers the ceiling to 1,048,576 bytes so that small packages can pass it. In the first case
    // 600,000 still fits, and the second file brings the sum to 1,200,000.
    Packages::Instance()->mostUnpacked = 1 << 20;
    const QByteArray header = *nrbf::Encode(ArchiveHeader{plainTable});
    // The third case passes no ceiling on files, as its one file has 10 bytes. Its header repeats
    // a text of 4,000 characters 256 times, 1,024,000 in all, and is refused without a file fault
    // to report.
    const struct {
        QByteArray package;
        FileFault fault;
    } cases[] = {
        {ZeroArchive(header, {{"Audios/a.wav", 600'000}, {"Audios/b.wav", 600'000}, {"Audios/c.wav", 64 << 20}}),
         FileFault::TooLarge},
        {ZeroArchive(header, {{"Audios/a.wav", 64 << 20}}), FileFault::TooLarge},
        {ZeroArchive(SharedTextHeader(256, QString(4'000, u'x')), {{"Audios/a.wav", 10}}), FileFault::None},
    };
    const auto before = Files();
    for (const auto& [bytes, fault] : cases) {
        ASSERT_LT(bytes.size(), 200'000);
        WriteFile(package, bytes);
        std::optional<std::pair<std::optional<ArchiveHeader>, FileFault>> answer;
        // Naming ImportMethod picks the callback that is told the reason as well as the header.
        Packages::ImportCmdPackage(&owner, package, Packages::ImportMethod([&](auto header, FileFault why) {
            answer.emplace(std::move(header), why);
        }),
                                   {}, true);
        ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(answer->first);
        EXPECT_EQ(answer->second, fault);
        EXPECT_EQ(Files(), before);
        // With the last flag set, the package is removed even though it was refused.
        EXPECT_FALSE(QFileInfo::exists(package));
    }
    EXPECT_TRUE(UserConfig::GetCommunicationTables().isEmpty());
    EXPECT_TRUE(Data::GetCustomData().customPictograms.Keys().isEmpty());
}

TEST_F(PackagesTest, ATableThatCannotBeStoredFailsAndLeavesNoSymbols) {
    Forge(plainTable);
    IO::Remove({Profile::DataPath("Commands")});
    // A file where the folder for tables belongs makes storing the table fail. The symbol that
    // came with it must then not stay in the profile.
    WriteFile(Profile::DataPath("Commands"), "in the folder's way");
    EXPECT_FALSE(Import());
    EXPECT_TRUE(Data::GetCustomData().customPictograms.Keys().isEmpty());
}

}  // namespace
}  // namespace ovra::test
