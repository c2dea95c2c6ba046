/*
 * Checks the export of the symbols as a folder of JPEG files, first in its parts and then as a
 * whole. The parts are plain functions for names, the plan of folders and files, the drawing of
 * one picture and the information text; the plan reads symbols through callbacks, so a hash is
 * enough to test it. The fixture then runs the exporter in a scene and compares the files on disk.
 * A pack is put together in a staging folder first, and several tests check that the last pack
 * survives until a new one is complete and that no staging folder stays behind.
 */
#include <QDir>

#include "framework/system/Native.h"
#include "imaging/export/ExportImages.h"
#include "platform/FolderSwap.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"
#include "ui/controls/Selectable.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Separators become " lub ", question marks go and letters are made small. A result that is empty
// or just dots would name no file or lead to another folder, so the number takes its place.
// "../.." may keep its dots, because without the slash it is one ordinary name.
TEST(PackName, KeepsEveryNameInsideItsFolder) {
    const struct {
        QString name;
        QString file;
    } cases[] = {
        {"A/b?", "a lub b"},
        {"Tak\\Nie", "tak lub nie"},
        {"../..", ".. lub .."},
        {"..", "7"},
        {".", "7"},
        {"??", "7"},
        {"", "7"},
        {"Pies", "pies"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(pack::PackName(each.name, 7), each.file) << each.name.toStdString();
    }
    // The letter takes two bytes in UTF-8, so 300 of them make 600 bytes, while many file systems
    // allow 255 for one name.
    const QString shortened = pack::PackName(QString(300, QChar(0x17C)), 7);
    // Measured in the longest form a name takes: "folder " and ".jpg" use 11 bytes, which leaves
    // 244 for the name, or 122 such letters.
    EXPECT_LE(("folder " + shortened + ".jpg").toUtf8().size(), 255);
    EXPECT_TRUE(shortened.startsWith(QChar(0x17C)));
}

TEST(PackPlan, FollowsTheCatalogsAndLeavesOutOwnSymbolsAndLoops) {
    // Symbol 2 hangs under 1, -3 and 4. It must appear in the folders of 1 and 4, while -3 is left
    // out together with its children.
    const QHash<int, pack::SymbolInfo> symbols{
        {0, {.children = {1, 5, 6, -3, 4}}},
        {1, {.name = "Dom/Ogród", .image = "P001", .children = {2}}},
        {2, {.name = "Kot", .image = "P002"}},
        {5, {.name = "kot", .image = "P005"}},
        {6, {.name = "Bez obrazka"}},
        {-3, {.name = "Moje", .image = "-3.jpg", .children = {2}}},
        // A catalog that holds the root and itself is entered once.
        {4, {.name = "..", .image = "P004", .children = {0, 4, 2}}},
    };
    const pack::PackPlan plan = pack::CreateDirsForPics(
        0,
        [&](int id) -> std::optional<pack::SymbolInfo> {
            // An unknown number gives no value, which the plan has to tell from a symbol that has
            // no picture.
            return symbols.contains(id) ? std::optional(symbols[id]) : std::nullopt;
        },
        [](const QString& image) { return QStringList{image + ".png"}; });

    EXPECT_THAT(plan.folders, ElementsAre("dom lub ogród", "4"));
    QStringList targets;
    for (const pack::PackFile& file : plan.files) {
        targets.append(file.target);
    }
    // A symbol with children becomes a folder and its own picture a "folder ..." file inside it;
    // one without children is a file beside the others. Symbol 4 is called "..", so its number
    // names both the folder and the file.
    EXPECT_THAT(targets, ElementsAre("dom lub ogród/folder dom lub ogród.jpg", "dom lub ogród/kot.jpg", "kot.jpg",
                                     "4/folder 4.jpg", "4/kot.jpg"));
    // Listed under the name as the user knows it, not the file name made from it.
    EXPECT_THAT(plan.withoutPicture, ElementsAre("Bez obrazka"));
}

// Two symbols of one name in one folder write one file, the later one's picture, and both count.
TEST(PackPlan, CountsEveryVisitOfAFile) {
    const QHash<int, pack::SymbolInfo> symbols{
        {0, {.children = {2, 3, 2}}},
        {2, {.name = "Kot", .image = "P002"}},
        {3, {.name = "KOT", .image = "P003"}},
    };
    const pack::PackPlan plan = pack::CreateDirsForPics(
        0, [&](int id) { return std::optional(symbols.value(id)); },
        [](const QString& image) { return QStringList{image}; });
    // ASSERT, because the lines below read the first element.
    ASSERT_EQ(plan.files.size(), 1);
    // Visits and distinct symbols are kept apart because the information text reports both: here
    // three visits by two symbols.
    EXPECT_EQ(plan.files[0].visits, 3);
    // The visits run 2, 3, 2, so the last one puts P002 back in place of P003.
    EXPECT_EQ(plan.files[0].sources, QStringList{"P002"});
    EXPECT_THAT(plan.files[0].symbols, UnorderedElementsAre(2, 3));
}

TEST(PutImage, LaysThePictureOnWhiteAndTheLogoOnlyWhereItHasPixels) {
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 0, 0, 255));
    picture.setPixel(3, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(2, 0, qRgba(100, 0, 0, 128));
    // Narrower and taller than the picture: its lowest rows lie on the picture's lowest rows, from the left.
    QImage logo(2, 5, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before single ones are set.
    logo.fill(Qt::transparent);
    // The logo is two rows taller than the picture, so its row 4 falls on row 2 and row 3 on row
    // 1. Its row 0 would be row -2 and is dropped.
    logo.setPixel(0, 4, qRgba(0, 0, 255, 255));
    // An alpha of 51 is 51 / 255 = 0.2.
    logo.setPixel(1, 3, qRgba(0, 0, 250, 51));
    logo.setPixel(0, 0, qRgba(0, 255, 0, 255));

    const QImage made = pack::PutImage(picture, logo);
    ASSERT_EQ(made.size(), picture.size());
    EXPECT_FALSE(made.hasAlphaChannel());
    EXPECT_EQ(made.pixel(0, 2), qRgb(0, 0, 255));
    // (1 - 0.2) x 200 + 0.2 x 0, and (1 - 0.2) x 0 + 0.2 x 250.
    EXPECT_EQ(made.pixel(1, 1), qRgb(160, 0, 50));
    EXPECT_EQ(made.pixel(3, 0), qRgb(255, 255, 255));
    // 0.502 x 100 + 0.498 x 255, truncated.
    EXPECT_EQ(made.pixel(2, 0), qRgb(177, 127, 127));
    // The logo's top rows lie above the picture.
    EXPECT_EQ(made.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(made.pixel(3, 2), qRgb(200, 0, 0));
}

TEST(PackInformation, CountsAndListsFilesBeforeFolders) {
    QTemporaryDir folder;
    const QDir root(folder.path());
    // Opening a file for writing creates no folders, so they come first.
    root.mkpath("ludzie/bliscy");
    // Created out of order on purpose: the listing must sort the names itself. The files stay
    // empty, since only names are listed.
    for (const char* file : {"ja.jpg", "ludzie/folder ludzie.jpg", "ludzie/bliscy/mama.jpg", "a.jpg"}) {
        QFile(root.filePath(file)).open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(pack::InformationHead(3, 4),
              "\nIlość unikalnych symboli: 3\nIlość elementów: 4\nRozmiar: 400x400"
              "\nKolor: kolorowe\nTło: białe\n\n\nZawartość paczki:\n");
    // Each level of depth adds one tab, and a folder's own files come before its subfolders.
    EXPECT_EQ(pack::FillDirToInfFile(folder.path()),
              "\na.jpg\nja.jpg\nludzie\n\tfolder ludzie.jpg\n\tbliscy\n\t\tmama.jpg");
}

class ExportTest : public FakeSystem, public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Native>(Devices());
        exporter = &built.Add<ExportImages>(Pack(), *this);
    }

    // Without a file name this is the pack's folder itself.
    [[nodiscard]] QString Pack(const QString& file = {}) const {
        const QString pack = folder.filePath("data/SymbolExport");
        return file.isEmpty() ? pack : pack + '/' + file;
    }

    // True means that the run has ended, not that it succeeded: an export that fails to make its
    // folder gives true as well.
    [[nodiscard]] bool Export() const {
        exporter->PreparePack();
        return StepUntil([this] { return !exporter->IsRunning(); });
    }

    [[nodiscard]] static QStringList Files(const QString& root) {
        QStringList files;
        for (const QFileInfo& file : IO::GetAllFiles(root)) {
            files.append(QDir(root).relativeFilePath(file.filePath()));
        }
        // Directory order differs between systems; sorting makes the list comparable.
        files.sort();
        return files;
    }

    // Set by Build and held by the scene; not to be deleted here.
    ExportImages* exporter = nullptr;
};

TEST_F(ExportTest, WritesTheBuiltInSymbolsAsTheCatalogsHoldThemAndShowsWhere) {
    const int own = AddOwnSymbol("moje");
    // With a picture, the user's own symbol could be exported. Its absence below is therefore due
    // to its being an own symbol and not to a missing picture.
    GivePicture(own);
    exporter->PreparePack();
    screen.Screenshot("export-progress");
    ASSERT_TRUE(StepUntil([this] { return !exporter->IsRunning(); }));

    EXPECT_THAT(
        Files(Pack()),
        ElementsAre("czynności/chcieć.jpg", "czynności/folder czynności.jpg", "czynności/pić.jpg", "ja.jpg",
                    "ludzie/folder ludzie.jpg", "ludzie/mama.jpg", "ludzie/ona.jpg", "nie.jpg",
                    "opisy/folder opisy.jpg", "opisy/mały.jpg", "rzeczy/folder rzeczy.jpg",
                    "rzeczy/jedzenie/folder jedzenie.jpg", "rzeczy/jedzenie/jabłko.jpg", "rzeczy/jedzenie/sok.jpg",
                    "rzeczy/jedzenie/woda.jpg", "symbole - informacje.txt", "tak.jpg", "ty.jpg"));
    const QImage water(Pack("rzeczy/jedzenie/woda.jpg"), "JPEG");
    ASSERT_EQ(water.size(), QSize(150, 150));
    const QColor colour = PictureColor(kWater);
    // Above the centre, clear of the mark in the corner. The tolerance of 4 covers JPEG loss.
    const QColor middle = water.pixelColor(75, 40);
    EXPECT_NEAR(middle.red(), colour.red(), 4);
    EXPECT_NEAR(middle.green(), colour.green(), 4);
    EXPECT_NEAR(middle.blue(), colour.blue(), 4);
    // The app's mark sits in the bottom left corner.
    EXPECT_NE(water.pixelColor(36, 150 - 36).rgb(), water.pixelColor(75, 40).rgb());

    const QString information = QString::fromUtf8(ReadFile(Pack("symbole - informacje.txt")));
    // Matches the list above: 18 files, of which one is this text. The two counts are equal
    // because no symbol is visited twice.
    EXPECT_TRUE(information.startsWith("\nIlość unikalnych symboli: 17\nIlość elementów: 17\nRozmiar: 400x400"))
        << information.toStdString();
    EXPECT_TRUE(information.contains("\nludzie\n\tfolder ludzie.jpg\n\tmama.jpg\n\tona.jpg"));

    ASSERT_EQ(openedFiles.size(), 1);
    EXPECT_EQ(openedFiles[0].path, Pack());
    EXPECT_TRUE(screen.Shows(QDir::toNativeSeparators(Pack())));
    EXPECT_FALSE(QFileInfo::exists(StagingFolderOf(Pack())));
}

TEST_F(ExportTest, ANewExportReplacesTheLastAndACancelledOneKeepsIt) {
    ASSERT_TRUE(Export());
    screen.Tap("OK");
    // A file that no export writes. If it is gone afterwards, the folder was replaced as a whole
    // and not written over.
    WriteFile(Pack("stray.jpg"), "old");
    ASSERT_TRUE(Export());
    screen.Tap("OK");
    EXPECT_FALSE(QFileInfo::exists(Pack("stray.jpg")));
    EXPECT_TRUE(QFileInfo::exists(Pack("ja.jpg")));

    // Now the same file marks the old pack, which the cancelled run must leave alone.
    WriteFile(Pack("stray.jpg"), "old");
    exporter->PreparePack();
    // Pressed before any picture comes back from the workers.
    Selectable* cancel = screen.Find("Anuluj");
    ASSERT_TRUE(cancel);
    cancel->Activate();
    ASSERT_TRUE(StepUntil([this] { return !exporter->IsRunning(); }));
    // Awaited separately, because the staging folder may be removed only after the run counts as
    // ended.
    EXPECT_TRUE(StepUntil([this] { return !QFileInfo::exists(StagingFolderOf(Pack())); }));
    EXPECT_TRUE(QFileInfo::exists(Pack("stray.jpg")));
    // One for each of the two finished exports; the cancelled one opens nothing.
    EXPECT_EQ(openedFiles.size(), 2);
    EXPECT_FALSE(screen.Find("Anuluj"));
}

TEST_F(ExportTest, ACancelClosesAtOnceAndAnExportAskedForMeanwhileFollows) {
    exporter->PreparePack();
    // At least one picture is finished, so this cancel falls in the middle of the work.
    ASSERT_TRUE(StepUntil([this] { return exporter->property("done").toInt() > 0; }));
    Selectable* cancel = screen.Find("Anuluj");
    ASSERT_TRUE(cancel);
    cancel->Activate();
    // The pictures under way still finish, out of sight.
    EXPECT_FALSE(screen.Find("Anuluj"));
    // Asked for while the cancelled run may still be winding down: the request must be kept and
    // not lost.
    exporter->PreparePack();
    // Only a finished export opens its folder, so one opened folder means that the second run is
    // complete.
    ASSERT_TRUE(StepUntil([this] { return openedFiles.size() == 1; }));
    EXPECT_FALSE(exporter->IsRunning());
    EXPECT_TRUE(QFileInfo::exists(Pack("rzeczy/jedzenie/woda.jpg")));
}

TEST_F(ExportTest, AFolderThatCannotBeMadeIsReportedAndNothingIsOpened) {
    // A file where the pack is put together.
    WriteFile(StagingFolderOf(Pack()), "in the way");
    ASSERT_TRUE(Export());
    EXPECT_TRUE(openedFiles.isEmpty());
    // The failure must not leave a partial pack at the final place.
    EXPECT_FALSE(QFileInfo::exists(Pack()));
    EXPECT_TRUE(screen.Shows("SymbolExport"));
}

}  // namespace
}  // namespace ovra::test
