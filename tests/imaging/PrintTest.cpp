/*
 * Checks how grids of pictograms become PDF files: the picture level a layout asks for, the writer
 * on its own, and the whole printer driven through its buttons. The Print fixture joins a fake
 * system with a shell bench. Its Open hands the printer 26 entries, Generate taps the button and
 * steps until the work is done, and OnlyFile finds the result on disk. Finished files are read
 * back with pdfinfo and pdftoppm, so both tools have to be present where the tests run.
 */
#include "framework/files/IO.h"
#include "framework/system/AndroidJavaUti.h"
#include "framework/system/Native.h"
#include "imaging/print/GridToPDF.h"
#include "support/platform/FakeSystem.h"
#include "support/platform/Tools.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ContainsRegex;

TEST(PrintLayout, PicturesComeAtTheLevelNearestToTheCell) {
    // Orientation counts as well as the grid: 2 x 2 takes level 400 in landscape but 150 in
    // portrait, where the cells are narrower.
    const std::pair<PrintLayout, ImageSize> cases[] = {
        {{5, 5, true}, ImageSize::_150}, {{5, 5, false}, ImageSize::_150}, {{10, 10, true}, ImageSize::_50},
        {{2, 2, true}, ImageSize::_400}, {{2, 2, false}, ImageSize::_150}, {{1, 1, true}, ImageSize::_700}};
    for (const auto& [layout, level] : cases) {
        EXPECT_EQ(layout.Level(), level) << layout.cols << " " << layout.horizontal;
    }
}

TEST(PdfWriter, KeepsATitleInAnyScriptAndWritesNoDocumentWithAPageMissing) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("board.pdf");
    const PdfPage page = PdfPage::From(QImage::fromData(Picture(kWater, 50)));

    // A page made from a null image stands for the missing one. This call has to come before the
    // successful one, which leaves a file at the same path.
    EXPECT_FALSE(WritePdf(path, "Ovra", {page, PdfPage::From({})}));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(WritePdf(path, "Ovra 7 трав.", {page}));
    EXPECT_THAT(RunTool("pdfinfo", {path}).toStdString(), ContainsRegex("Title: +Ovra 7 трав.\n"));
}

class Print : public FakeSystem, public ShellBench {
protected:
    static constexpr int kPictureless = 900;

    Print() { AddSymbol(database, kPictureless, kThings, "nic", "nothing", 0, false); }

    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Native>(Devices());
        printer = &built.Add<GridToPDF>();
    }

    /// A page of 5 x 5 that starts with water and holds a word without a picture, and juice on the next.
    void Open() const {
        // 24 waters and the pictureless word fill the 25 cells of page 1, so juice, the 26th
        // entry, lands in the first cell of page 2.
        InitEntries entries(24, Data::GetPictogram(kWater));
        entries << Data::GetPictogram(kPictureless) << Data::GetPictogram(kJuice);
        printer->Open(entries, "Napoje");
    }

    void Generate() const {
        screen.Tap("Utwórz PDF");
        // A failed ASSERT leaves just this helper; the test that called it carries on.
        ASSERT_TRUE(StepUntil([this] { return !printer->IsGenerating(); }));
    }

    static QString Folder() { return AndroidJavaUti::Storage() + "/OVRA_PDF"; }
    static QString OnlyFile() {
        const QFileInfoList files = QDir(Folder()).entryInfoList(QDir::Files);
        // ASSERT cannot be used in a function that returns a value. With no files, value(0) gives
        // an empty file info instead of reading past the end.
        EXPECT_EQ(files.size(), 1);
        return files.value(0).filePath();
    }

    static QImage Page(const QString& file, int page) {
        const QString number = QString::number(page);
        // At 72 dots per inch a pixel is one PDF point, so pixel positions match the page size
        // that pdfinfo prints.
        return QImage::fromData(RunTool("pdftoppm", {"-png", "-r", "72", "-f", number, "-l", number, file}));
    }

    /// JPEG shifts colours a little.
    static bool Near(const QColor& seen, const QColor& wanted) {
        // The differences of the three channels are summed, so 4 off in each already fails (12 is
        // not below 12).
        return qAbs(seen.red() - wanted.red()) + qAbs(seen.green() - wanted.green()) +
                   qAbs(seen.blue() - wanted.blue()) <
               12;
    }

    GridToPDF* printer = nullptr;
};

TEST_F(Print, WritesAPageForEveryGridOfEntries) {
    Open();
    EXPECT_TRUE(screen.Shows("Symbole: 26, strony: 2"));
    EXPECT_EQ(screen.Find("Otwórz PDF"), nullptr);
    printer->Generate();
    // Asked again straight after the first time; OnlyFile below expects one file all the same.
    printer->Generate();
    screen.Tap("Otwórz PDF");
    StepFor(Seconds{1});

    const QString file = OnlyFile();
    EXPECT_THAT(file.toStdString(), ContainsRegex("/ovraPDF-[0-9-]{5}-[0-9]{4}--[0-9-]{8}-[0-9]{3}\\.pdf$"));
    EXPECT_TRUE(screen.Shows(file));
    ASSERT_EQ(openedFiles.size(), 1);
    EXPECT_EQ(openedFiles[0].path, file);

    const std::string info = RunTool("pdfinfo", {file}).toStdString();
    for (const char* line : {"Title: +Ovra ", "Author: +Me\n", "Pages: +2\n", "Page size: +1019 x 720 "}) {
        EXPECT_THAT(info, ContainsRegex(line));
    }
    // Points inside the first two cells of the top row, in page points from the top left corner.
    const QPoint firstCell(118, 75);
    const QPoint secondCell(313, 75);
    EXPECT_TRUE(Near(Page(file, 1).pixelColor(secondCell), PictureColor(kWater)));
    EXPECT_TRUE(Near(Page(file, 2).pixelColor(firstCell), PictureColor(kJuice)));
    EXPECT_TRUE(Near(Page(file, 2).pixelColor(secondCell), Qt::white));
}

TEST_F(Print, KeepsColumnsAndRowsButOpensInLandscape) {
    Open();
    // 5 x 5 less two columns and one row is 3 x 4, so 26 entries at 12 a page need 3 pages.
    for (const char* button : {"Mniej kolumn", "Mniej kolumn", "Mniej wierszy", "Pionowo"}) {
        screen.Tap(button);
    }
    Generate();
    EXPECT_THAT(RunTool("pdfinfo", {OnlyFile()}).toStdString(), ContainsRegex("Pages: +3\n.*Page size: +510 x 720 "));

    screen.Press(Qt::Key_Escape);
    EXPECT_EQ(screen.Find("Utwórz PDF"), nullptr);
    Open();
    // Still 3 pages, so the 3 x 4 grid was kept; 5 x 5 would give 2.
    EXPECT_TRUE(screen.Shows("strony: 3"));
    EXPECT_TRUE(printer->property("horizontal").toBool());
    EXPECT_EQ(screen.Find("Otwórz PDF"), nullptr);
}

TEST_F(Print, TellsOfEveryFailure) {
    const auto expectTold = [this](const QString& message) {
        EXPECT_TRUE(screen.Shows(message)) << message.toStdString();
        screen.Tap("OK");
        EXPECT_EQ(screen.Find("Otwórz PDF"), nullptr);
    };
    printer->Open({}, "Puste");
    expectTold("Nie ma tu żadnych symboli.");
    EXPECT_EQ(screen.Find("Utwórz PDF"), nullptr);

    Open();
    Generate();
    hasViewers = false;
    screen.Tap("Otwórz PDF");
    EXPECT_TRUE(screen.Shows("Nie znaleziono programu, który otwiera pliki PDF."));
    EXPECT_TRUE(screen.Shows(QDir::toNativeSeparators(OnlyFile())));
    screen.Screenshot("print-no-viewer");
    screen.Tap("OK");
    // A missing viewer is no fault of the file, so the button stays, unlike after the failures
    // that go through expectTold.
    EXPECT_NE(screen.Find("Otwórz PDF"), nullptr) << "the file is still there";

    IO::Remove({Folder()});
    screen.Tap("Otwórz PDF");
    expectTold("Nie udało się wczytać pliku.");

    // A plain file now holds the folder's path, so no PDF can be written beneath it.
    ASSERT_TRUE(WriteAtomically(Folder(), "a file in the folder's place"));
    Generate();
    // The text stops inside the file name, because the digits that follow differ from run to run.
    expectTold("Nie udało się zapisać pliku „storage/OVRA_PDF/ovraPDF-");
}

}  // namespace
}  // namespace ovra::test
