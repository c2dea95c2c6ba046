/*
 * Measures the memory that the app holds on the board, at first and after rounds of heavy use. The
 * probe opens the board, waits, takes its first readings and writes the board's grid size and
 * picture files to a list; then each round changes folders, reloads the scene and visits the
 * modules' screens, with a calm before each reading. The figure at the end runs this probe first
 * and then a bare grid that is given the same list, and compares the two. Readings travel as named
 * numbers, so the names inserted in the probe and those read by the figure have to match.
 */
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
    // In use by the program: what the arenas took from the system, less what they keep free, plus
    // the blocks mapped on their own.
    double live = 0;
    /// Freed, and kept for later allocations rather than given back.
    double free = 0;
};

// Gets the figures from the XML that glibc's malloc_info() writes, here into a stream in memory.
// With arenas of 100 MiB, 1 MiB in fast bins, 19 MiB of other free blocks and 30 MiB mapped, free
// is 20 and live is 100 - 20 + 30 = 110.
Heap HeapNow() {
    char* text = nullptr;
    std::size_t length = 0;
    FILE* stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    // Only closing the stream brings the text and its length up to date, so both are read after
    // it. The buffer then belongs to this function, which frees it once the text has been copied.
    std::fclose(stream);
    const QString info = QString::fromLatin1(text, static_cast<qsizetype>(length));
    std::free(text);
    // The totals over all arenas follow the last arena.
    const QString totals = info.mid(info.lastIndexOf("</heap>"));
    // Turns the bytes that the pattern captures into mebibytes. A pattern that finds nothing
    // captures an empty text, which counts as 0.
    const auto number = [&](const char* pattern) {
        return QRegularExpression(pattern).match(totals).captured(1).toDouble() / (1024 * 1024);
    };
    // Free blocks are listed under two headings, the small ones of the fast bins and the rest;
    // both are still part of the arenas.
    const double kept = number(R"re(<total type="fast" count="\d+" size="(\d+)")re") +
                        number(R"re(<total type="rest" count="\d+" size="(\d+)")re");
    const double arenas = number(R"re(<system type="current" size="(\d+)")re");
    // Large blocks that the allocator maps one by one lie outside the arenas, so they are added to
    // the live memory and not found in the arenas' size.
    const double mapped = number(R"re(<total type="mmap" count="\d+" size="(\d+)")re");
    return {.live = arenas - kept + mapped, .free = kept};
}

// The moment completes the names: "first" gives live_first and free_first, "after2" gives
// live_after2 and free_after2.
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
        // Takes the first size that is at least as large as the cell's picture, which is the
        // smallest such size as long as kImageSizes runs upwards. A cell that needs more than the
        // largest gets the last entry.
        const auto level = std::ranges::find_if(kImageSizes, [&](ImageSize size) { return PixelsOf(size) >= pixels; });
        const QString file = symbol ? ImageUtility::GetBestImagePath(
                                          symbol->GetImage(), level == kImageSizes.end() ? kImageSizes.back() : *level)
                                    : QString();
        // Cells without a symbol or without a file are left out, so the list can be shorter than
        // the number of cells. A picture shown in two cells stays in it twice, as the bare grid is
        // to show as many.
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
        // A reference without children is passed over, be it a plain symbol or an empty folder.
        if (reference && !reference->Children.isEmpty()) {
            folders.append(reference->id);
        }
    }
    return folders;
}

// Looks the cell up anew at each call, because the board shows other entries after a folder
// change. Gives false, without a tap, when no cell on show has this id.
bool TapCell(AppRun& app, int id) {
    for (const GridElement* cell : View_Main::Instance()->Container().Elements()) {
        if (cell->GetID() == id) {
            app.TapAt(cell->Rectangle().center());
            return true;
        }
    }
    return false;
}

/// Each change taps a folder of the board's first page, in turn, and the way back, each until painted.
void ChangeFolders(AppRun& app, const QList<int>& folders, int changes) {
    // The page on show when the function starts is the one that each way back must reach, so it
    // has to be called on the board's first page.
    const int root = View_Main::Instance()->Container().GetCurrentID();
    const QString back = TextTranslationModule::GetWord("Wróć");
    for (int change = 0; change < changes; ++change) {
        // Takes the folders in turn: with 3 of them, change 4 opens folders[1]. The list must not
        // be empty, as the remainder would then divide by zero; BoardMemory() checks that
        // beforehand.
        const int folder = folders[change % folders.size()];
        // The order matters: the folder has to be painted before the way back is tapped, and the
        // first page before the next folder's cell is looked up. The chain stops at the first step
        // that fails.
        if (!TapCell(app, folder) || !WaitUntilBoardPainted(app, folder) || !app.Tap(back) ||
            !WaitUntilBoardPainted(app, root)) {
            throw std::runtime_error("A folder did not open or close");
        }
    }
}

/// How often the folder changes, reloads and visits are repeated in one process.
constexpr int kRounds = 3;

/// PSS on the board after a calm, then again after each of `kRounds` rounds of folder changes, scene reloads and a
/// visit to every module's screen in the same process, back on the board. Writes the grid's size and its picture files
/// to the file named second, for the bare grid.
Report BoardMemory(const QStringList& arguments) {
    // Takes the profile, the file for the list, the folder changes per round and the scene reloads
    // per round, in this order.
    AppRun app(arguments.value(0));
    const int changes = arguments.value(2).toInt();
    const int reloads = arguments.value(3).toInt();
    if (!app.WaitForHome() || !OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    Calm(kCalmBeforeMemory);
    // The process is read before the heap, so that the text which NoteHeap() builds does not count
    // in the first readings.
    Report report{{"pss_first", PssMiB()}, {"rss_first", RssMiB()}};
    NoteHeap(report, "first");

    const GridContainer& grid = View_Main::Instance()->Container();
    // Collected while the first page is on show, the same state that the first readings describe.
    const QStringList pictures = BoardPictureFiles();
    QFile list(arguments.value(1));
    if (!list.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("The list of pictures could not be written");
    }
    const QSize cell = View_Main::Instance()->Container().Layout()->Pitch();
    // The first line holds columns, rows, cell width and cell height, such as "5 4 200 180"; each
    // line after it is the path of one picture.
    list.write(QString("%1 %2 %3 %4\n%5\n")
                   .arg(grid.Cols())
                   .arg(grid.Rows())
                   .arg(cell.width())
                   .arg(cell.height())
                   .arg(pictures.join('\n'))
                   .toUtf8());
    // Closed here, so that the whole list is on the disk before the bare grid is started on it.
    list.close();
    report.insert("pictures", pictures.size());
    // Counts the empty cells too, so it can be higher than the number of pictures.
    report.insert("cells", grid.Cols() * grid.Rows());

    const QList<int> folders = FoldersOnShow();
    // Without a folder ChangeFolders() would have nothing to take turns with, so the probe ends
    // here.
    if (folders.isEmpty()) {
        throw std::runtime_error("The board's first page has no folder");
    }
    report.insert("folders", folders.size());
    // The same day's use again and again: what a round leaves that the next does not reuse would grow without end.
    for (int round = 1; round <= kRounds; ++round) {
        // Numbers the names of this round's readings: round 2 fills rss_changes2, rss_reloads2 and
        // rss_after2.
        const QString suffix = QString::number(round);
        QElapsedTimer clock;
        clock.start();
        ChangeFolders(app, folders, changes);
        // Read before the calm, so the seconds cover the folder changes alone.
        report.insert("changes_s" + suffix, static_cast<double>(clock.nsecsElapsed()) / 1e9);
        Calm(kCalmBeforeMemory);
        report.insert("rss_changes" + suffix, RssMiB());

        for (int reload = 0; reload < reloads; ++reload) {
            // The board is opened again after each reload, so that each one has a board to tear
            // down, and the reading after the last is taken on the board like the first.
            if (!app.Reload() || !OpenBoard(app)) {
                throw std::runtime_error("The board did not open after a reload");
            }
        }
        Calm(kCalmBeforeMemory);
        report.insert("rss_reloads" + suffix, RssMiB());

        // Last in the round, so that no reload lets go of what the modules' screens left behind.
        const QStringList screens = VisitEveryModule(app);
        // Back to the board, because the readings below are compared with the first ones, which
        // were taken there.
        if (!OpenBoard(app)) {
            throw std::runtime_error("The board did not open after the modules' screens");
        }
        report.insert("screens", static_cast<double>(screens.size()));
        // The report holds numbers only, so the names of the screens go to the error stream, once,
        // and not in each round.
        if (round == 1) {
            std::cerr << "Screens visited: " << screens.join(", ").toStdString() << std::endl;
        }
        Calm(kCalmBeforeMemory);
        report.insert("pss_after" + suffix, PssMiB());
        report.insert("rss_after" + suffix, RssMiB());
        NoteHeap(report, "after" + suffix);
    }
    return report;
}

const ProbeRegistration kBoardMemory("board-memory", BoardMemory);

const FigureRegistration kFigure(6, [](Driver& driver) -> QList<Row> {
    constexpr int kChanges = 1000;
    constexpr int kReloads = 20;
    // Written by the first run and read by the second, so the two runs cannot change places.
    const QString list = driver.NewFolder("board-memory") + "/pictures";
    const Report app = driver.Run(
        "board-memory", {driver.ExistingProfile(), list, QString::number(kChanges), QString::number(kReloads)},
        Seconds{1800});
    const Report bare = driver.Run("bare-grid-memory", {list});
    // Counted after both runs for the note on PSS, which splits a shared page among the processes
    // that map it: 30 MiB mapped by 3 processes add 10 MiB to each.
    const int sharers = OtherProcessesMapping("libQt6Core");
    const QString grid = QString("%1 pictures in %2 cells").arg(app.value("pictures")).arg(app.value("cells"));
    const QString board =
        QString(
            "the app's process on the board of an existing profile, opened from the home menu, with %1 painted and "
            "%2 s of calm; the floor is a bare grid in a process of its own showing the same picture files in as "
            "many cells of the same size, after the same calm")
            .arg(grid)
            .arg(kCalmBeforeMemory.count());
    const QString round =
        QString(
            "%1 taps on a folder of the board's first page (%2 folders in turn), each followed by a tap on the way "
            "back and each step waiting for the board to be painted, then %3 scene reloads each reopening the "
            "board, then a visit to %4 screens of the modules from the home menu, each until painted with its "
            "pictures (the tables, the library, the symbol editor with its composer, the painter, the passport, "
            "the tasks, the tutorials, the community with its cloud, mailbox and catalogue, the games screen and "
            "each of the four games, the settings, the backups and the usage statistics), then the board again "
            "and %5 s of calm")
            .arg(kChanges)
            .arg(app.value("folders"))
            .arg(kReloads)
            .arg(app.value("screens"))
            .arg(kCalmBeforeMemory.count());
    // The growth after the first round, which may still fill caches: 300 MiB after the first and
    // 300.6 after the third give 0.6, within the limit of 1. It is negative if memory was given
    // back. The names ending in 2 and 3 count on kRounds being 3; for a name that was not
    // inserted, value() gives 0.
    const double later = app.value("rss_after3") - app.value("rss_after1");
    // The first two rows have the bare grid as their floor, the third the app's own first reading,
    // so that it shows growth: 250 MiB after 200 is just its 1.25 x. The fourth is a difference
    // already and has no floor.
    return {
        Row{.figure = "Memory (PSS) on the board",
            .value = app.value("pss_first"),
            .floor = bare.value("pss"),
            .unit = "MiB",
            .limit = 2,
            .goal = "at most 2 x the bare grid",
            .note = QString("%1. Besides this program's driver, %2 processes mapped Qt's libraries when it ended; each "
                            "lowers both figures, the floor's more")
                        .arg(board)
                        .arg(sharers)},
        Row{.figure = "Memory (resident) on the board",
            .value = app.value("rss_first"),
            .floor = bare.value("rss"),
            .unit = "MiB",
            .limit = 1.6,
            .goal = "at most 1.6 x the bare grid",
            .note = QString("the same process and floor as above, their resident sets, which count shared pages whole "
                            "and so do not move with what else runs. The allocator's live allocations on the board: %1 "
                            "MiB, and %2 MiB freed that it keeps for later")
                        .arg(app.value("live_first"), 0, 'f', 1)
                        .arg(app.value("free_first"), 0, 'f', 1)},
        Row{.figure =
                "Memory (resident) on the board after a round of folder changes, reloads and every module's screen",
            .value = app.value("rss_after1"),
            .floor = app.value("rss_first"),
            .unit = "MiB",
            .limit = 1.25,
            .goal = "at most 1.25 x the first",
            .note = QString("the same process after %1 (%2 s for the folder changes; %3 MiB after them, %4 MiB after "
                            "the reloads); against the first value. Proportional set: %5 against %6 MiB. Meanwhile the "
                            "allocator's live allocations went from %7 to %8 MiB, and the freed memory that it keeps "
                            "for later from %9 to %10 MiB")
                        .arg(round)
                        .arg(app.value("changes_s1"), 0, 'f', 0)
                        .arg(app.value("rss_changes1"), 0, 'f', 1)
                        .arg(app.value("rss_reloads1"), 0, 'f', 1)
                        .arg(app.value("pss_after1"), 0, 'f', 1)
                        .arg(app.value("pss_first"), 0, 'f', 1)
                        .arg(app.value("live_first"), 0, 'f', 1)
                        .arg(app.value("live_after1"), 0, 'f', 1)
                        .arg(app.value("free_first"), 0, 'f', 1)
                        .arg(app.value("free_after1"), 0, 'f', 1)},
        Row{.figure = "Memory (resident) added by a second and a third such round",
            .value = later,
            .unit = "MiB",
            .limit = 1,
            .goal = "under 1 MiB together",
            .note = QString("the same process after two more rounds alike: %1 MiB after the second and %2 MiB after "
                            "the third, against %3 MiB after the first. Live allocations %4 and %5 MiB, against %6 MiB")
                        .arg(app.value("rss_after2"), 0, 'f', 1)
                        .arg(app.value("rss_after3"), 0, 'f', 1)
                        .arg(app.value("rss_after1"), 0, 'f', 1)
                        .arg(app.value("live_after2"), 0, 'f', 1)
                        .arg(app.value("live_after3"), 0, 'f', 1)
                        .arg(app.value("live_after1"), 0, 'f', 1)}};
});

}  // namespace
}  // namespace ovra::bench
