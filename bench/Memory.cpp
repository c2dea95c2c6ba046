#include <cstdio>
#include <iostream>

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <malloc.h>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/EveryModule.h"
#include "bench/OnTheBoard.h"
#include "bench/Painting.h"
#include "communication/board/View_Main.h"
#include "data/images/ImageUtility.h"

namespace ovra::bench {
namespace {

/// What the allocator holds, over all its arenas, in mebibytes.
struct Heap {
    double live = 0;
    /// Freed, and kept for later allocations rather than given back.
    double free = 0;
};

Heap HeapNow() {
    char* text = nullptr;
    std::size_t length = 0;
    FILE* stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    const QString info = QString::fromLatin1(text, static_cast<qsizetype>(length));
    std::free(text);
    // The totals over all arenas follow the last arena.
    const QString totals = info.mid(info.lastIndexOf("</heap>"));
    const auto number = [&](const char* pattern) {
        return QRegularExpression(pattern).match(totals).captured(1).toDouble() / (1024 * 1024);
    };
    const double kept = number(R"re(<total type="fast" count="\d+" size="(\d+)")re") +
                        number(R"re(<total type="rest" count="\d+" size="(\d+)")re");
    const double arenas = number(R"re(<system type="current" size="(\d+)")re");
    const double mapped = number(R"re(<total type="mmap" count="\d+" size="(\d+)")re");
    return {.live = arenas - kept + mapped, .free = kept};
}

void NoteHeap(Report& report, const QString& moment) {
    const Heap heap = HeapNow();
    report.insert("live_" + moment, heap.live);
    report.insert("free_" + moment, heap.free);
}

/// The picture files of the board's cells on show, as the cells ask for them.
QStringList BoardPictureFiles() {
    QStringList files;
    for (const GridElement* cell : View_Main::Instance()->Container().Elements()) {
        const PictogramPtr symbol = cell->Symbol();
        const int pixels = cell->property("imageSize").toInt();
        const auto level = std::ranges::find_if(kImageSizes, [&](ImageSize size) { return PixelsOf(size) >= pixels; });
        const QString file = symbol ? ImageUtility::GetBestImagePath(
                                          symbol->GetImage(), level == kImageSizes.end() ? kImageSizes.back() : *level)
                                    : QString();
        if (!file.isEmpty()) {
            files.append(file);
        }
    }
    return files;
}

/// The folders among the cells of the board's first page.
QList<int> FoldersOnShow() {
    QList<int> folders;
    for (const GridElement* cell : View_Main::Instance()->Container().Elements()) {
        const auto reference = cell->EntryAs<PictogramReference>();
        if (reference && !reference->Children.isEmpty()) {
            folders.append(reference->id);
        }
    }
    return folders;
}

bool TapCell(AppRun& app, int id) {
    for (const GridElement* cell : View_Main::Instance()->Container().Elements()) {
        if (cell->GetID() == id) {
            app.TapAt(cell->Rectangle().center());
            return true;
        }
    }
    return false;
}

/// PSS on the board after a calm, then again after folder changes, scene reloads and a visit to every module's screen
/// in the same process, back on the board. Writes the grid's size and its picture files to the file named second, for
/// the bare grid.
Report BoardMemory(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    const int changes = arguments.value(2).toInt();
    const int reloads = arguments.value(3).toInt();
    if (!app.WaitForHome() || !OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    Calm(kCalmBeforeMemory);
    Report report{{"pss_first", PssMiB()}, {"rss_first", RssMiB()}};
    NoteHeap(report, "first");

    const GridContainer& grid = View_Main::Instance()->Container();
    const QStringList pictures = BoardPictureFiles();
    QFile list(arguments.value(1));
    if (!list.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("The list of pictures could not be written");
    }
    const QSize cell = View_Main::Instance()->Container().Layout()->Pitch();
    list.write(QString("%1 %2 %3 %4\n%5\n")
                   .arg(grid.Cols())
                   .arg(grid.Rows())
                   .arg(cell.width())
                   .arg(cell.height())
                   .arg(pictures.join('\n'))
                   .toUtf8());
    list.close();
    report.insert("pictures", pictures.size());
    report.insert("cells", grid.Cols() * grid.Rows());

    const QList<int> folders = FoldersOnShow();
    if (folders.isEmpty()) {
        throw std::runtime_error("The board's first page has no folder");
    }
    const int root = grid.GetCurrentID();
    const QString back = TextTranslationModule::GetWord("Wróć");
    QElapsedTimer clock;
    clock.start();
    for (int change = 0; change < changes; ++change) {
        const int folder = folders[change % folders.size()];
        if (!TapCell(app, folder) || !WaitUntilBoardPainted(app, folder) || !app.Tap(back) ||
            !WaitUntilBoardPainted(app, root)) {
            throw std::runtime_error("A folder did not open or close");
        }
    }
    report.insert("changes_s", static_cast<double>(clock.nsecsElapsed()) / 1e9);
    report.insert("folders", folders.size());
    Calm(kCalmBeforeMemory);
    report.insert("pss_changes", PssMiB());

    for (int reload = 0; reload < reloads; ++reload) {
        if (!app.Reload() || !OpenBoard(app)) {
            throw std::runtime_error("The board did not open after a reload");
        }
    }
    Calm(kCalmBeforeMemory);
    report.insert("pss_reloads", PssMiB());

    // Last, so that no reload lets go of what the modules' screens left behind.
    const QStringList screens = VisitEveryModule(app);
    if (!OpenBoard(app)) {
        throw std::runtime_error("The board did not open after the modules' screens");
    }
    report.insert("screens", static_cast<double>(screens.size()));
    std::cerr << "Screens visited: " << screens.join(", ").toStdString() << std::endl;
    Calm(kCalmBeforeMemory);
    report.insert("pss_after", PssMiB());
    report.insert("rss_after", RssMiB());
    NoteHeap(report, "after");
    return report;
}

const ProbeRegistration kBoardMemory("board-memory", BoardMemory);

const FigureRegistration kFigure(6, [](Driver& driver) -> QList<Row> {
    constexpr int kChanges = 1000;
    constexpr int kReloads = 20;
    const QString list = driver.NewFolder("board-memory") + "/pictures";
    const Report app = driver.Run(
        "board-memory", {driver.ExistingProfile(), list, QString::number(kChanges), QString::number(kReloads)});
    const Report bare = driver.Run("bare-grid-memory", {list});
    const int sharers = OtherProcessesMapping("libQt6Core");
    const QString grid = QString("%1 pictures in %2 cells").arg(app.value("pictures")).arg(app.value("cells"));
    return {
        Row{.figure = "Memory (PSS) on the board",
            .value = app.value("pss_first"),
            .floor = bare.value("pss"),
            .unit = "MiB",
            .limit = 2,
            .goal = "at most 2 x the bare grid",
            .note =
                QString(
                    "the app's process on the board of an existing profile, opened from the home menu, with %1 "
                    "painted and %2 s of calm; the floor is a bare grid in a process of its own showing the "
                    "same picture files in as many cells of the same size, after the same calm. Resident "
                    "set, which counts shared pages whole: %3 against %4 MiB (%5 x). Besides this program's driver, %6 "
                    "processes mapped Qt's libraries when it ended; each lowers both figures")
                    .arg(grid)
                    .arg(kCalmBeforeMemory.count())
                    .arg(app.value("rss_first"), 0, 'f', 1)
                    .arg(bare.value("rss"), 0, 'f', 1)
                    .arg(app.value("rss_first") / bare.value("rss"), 0, 'f', 2)
                    .arg(sharers)},
        Row{.figure = "Memory (PSS) on the board after folder changes, reloads and every module's screen",
            .value = app.value("pss_after"),
            .floor = app.value("pss_first"),
            .unit = "MiB",
            .limit = 1.05,
            .goal = "within 5 % of the first",
            .note =
                QString(
                    "the same process after %1 taps on a folder of the board's first page (%2 folders in turn), "
                    "each followed by a tap on the way back and each step waiting for the board to be painted "
                    "(%3 s in all; %4 MiB after them), then %5 scene reloads each reopening the board (%6 MiB after "
                    "them), then a visit to %7 screens of the modules from the home menu, each until painted with its "
                    "pictures (the tables, the library, the symbol editor with its composer, the painter, the "
                    "passport, the tasks, the tutorials, the community with its cloud, mailbox and catalogue, the "
                    "games screen and each of the four games, the settings, the backups and the usage statistics), "
                    "then the board again and %8 s of calm; against the first value. Resident set: %9 against %10 "
                    "MiB. Meanwhile the allocator's live allocations went from %11 to %12 MiB, and the freed memory "
                    "that it keeps for later went from %13 to %14 MiB")
                    .arg(kChanges)
                    .arg(app.value("folders"))
                    .arg(app.value("changes_s"), 0, 'f', 0)
                    .arg(app.value("pss_changes"), 0, 'f', 1)
                    .arg(kReloads)
                    .arg(app.value("pss_reloads"), 0, 'f', 1)
                    .arg(app.value("screens"))
                    .arg(kCalmBeforeMemory.count())
                    .arg(app.value("rss_after"), 0, 'f', 1)
                    .arg(app.value("rss_first"), 0, 'f', 1)
                    .arg(app.value("live_first"), 0, 'f', 1)
                    .arg(app.value("live_after"), 0, 'f', 1)
                    .arg(app.value("free_first"), 0, 'f', 1)
                    .arg(app.value("free_after"), 0, 'f', 1)}};
});

}  // namespace
}  // namespace ovra::bench
