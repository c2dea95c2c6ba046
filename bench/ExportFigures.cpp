/*
 * Times the app's symbol export and compares it with a bare program doing the same work. The first
 * probe writes the list of files and the logo into a work folder, runs the export and counts the
 * pictures; the second probe, run from the same folder, reads that list. The figure repeats the
 * pair and reports two rows: the export time against the floor, and the longest frame while
 * exporting.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/Painting.h"
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "imaging/export/ExportImages.h"

// The export of the built-in symbols against a bare program that writes the same pictures.
namespace ovra::bench {
namespace {

/// Fresh processes for each side; the median is taken.
constexpr int kRuns = 3;
constexpr Seconds kSettle{2};
constexpr Seconds kExportLimit{600};

/// The picture file that the export reads for a picture name: the best at or below the pack's size.
QString Source(const QString& image) {
    return ImageUtility::GetBestImagePath(image, ImageSize::_400);
}

/// Lists each file of the pack with the picture that it is made from, for the floor, and writes the logo beside.
int WriteWork(const QString& folder) {
    // The plan is made from three things: the root to start from, a lookup that answers nothing
    // for an id without a symbol, and the source file of a picture. Each file here has exactly one
    // source, which is why first() below is enough.
    const pack::PackPlan plan = pack::CreateDirsForPics(
        kRootSymbol,
        [](int id) -> std::optional<pack::SymbolInfo> {
            const PictogramPtr symbol = Data::GetPictogram(id);
            if (!symbol) {
                return std::nullopt;
            }
            return pack::SymbolInfo{
                .name = symbol->GetName(), .image = symbol->GetImage(), .children = symbol->Children};
        },
        [](const QString& image) { return QStringList{Source(image)}; });
    QFile list(folder + "/work.tsv");
    if (!list.open(QIODevice::WriteOnly) || !ExportImages::Logo().save(folder + "/logo.png")) {
        throw std::runtime_error("The floor's work could not be written");
    }
    for (const pack::PackFile& file : plan.files) {
        // One line for each picture, source and target parted by a tab. The reader splits on the
        // same signs and drops a line that does not give exactly two parts.
        list.write((file.sources.first() + '\t' + file.target + '\n').toUtf8());
    }
    // The probe later holds the number of exported pictures against this count. The list is
    // flushed and closed as the file object goes out of scope.
    return static_cast<int>(plan.files.size());
}

/// From the menu's call until the new pack is in its place, with a frame asked for as soon as the last is shown.
Report SymbolExport(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    const int files = WriteWork(arguments.value(1));
    WaitFor(kSettle);

    ExportImages& exporter = *ExportImages::Instance();
    // Keeps frames coming for the whole run; without it a long gap could simply mean that nothing
    // had asked for a frame.
    const Ticker ticker(app.Window());
    app.WaitForNextFrame();
    // Stays empty until the export reports its end, and is connected before the export starts so
    // that the signal cannot be missed.
    std::optional<qint64> to;
    // The desktop's opener is handed the folder right after this, and may wait for its answer.
    QObject::connect(&exporter, &ExportImages::finished, &exporter, [&] { to = app.Frames().Now(); });
    const qint64 from = app.Frames().Now();
    exporter.PreparePack();
    // Taken as soon as the call returns, so start_ms is the time that the call itself holds this
    // thread.
    const qint64 started = app.Frames().Now();
    if (!WaitUntil([&] { return to.has_value(); }, kExportLimit)) {
        throw std::runtime_error("The export did not finish");
    }
    // The wait can only return once the finished signal's handlers are through, so the time since
    // the end goes into open_ms and not into ms.
    const qint64 opened = app.Frames().Now();
    app.WaitForNextFrame();
    int written = 0;
    // The iterator starts before the first entry, so counting ahead of each next() still gives one
    // count per file: three pictures make three rounds. The filter leaves out files that are not
    // JPEGs.
    for (QDirIterator each(exporter.Folder(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories); each.hasNext();
         each.next()) {
        ++written;
    }
    // A pack with missing or extra pictures would not be the same work as the floor's, so its time
    // is refused.
    if (written != files) {
        throw std::runtime_error("The pack has " + std::to_string(written) + " of " + std::to_string(files) +
                                 " pictures");
    }
    // With the start at 0, the call back at 40 ms, the end at 900 and the wait over at 950, this
    // reports 900 for ms, 40 for start_ms and 50 for open_ms.
    return {{"ms", Ms(*to - from)},
            {"start_ms", Ms(started - from)},
            {"open_ms", Ms(opened - *to)},
            {"longest_ms", app.Frames().LongestFrameMs(from, *to)},
            {"files", written}};
}

const ProbeRegistration kSymbolExport("symbol-export", SymbolExport);

const FigureRegistration kFigure(12, [](Driver& driver) -> QList<Row> {
    // The two lists are reduced to their medians, while the three numbers after them keep the
    // worst of all runs.
    QList<double> app;
    QList<double> floor;
    double longest = 0;
    double start = 0;
    double open = 0;
    int files = 0;
    for (int run = 0; run < kRuns; ++run) {
        // A new folder for each run. The export must come first, because it writes the list and
        // logo that the bare program reads from here.
        const QString work = driver.NewFolder("export-work");
        const Report report = driver.Run("symbol-export", {driver.ExistingProfile(), work});
        app.append(report["ms"]);
        longest = std::max(longest, report["longest_ms"]);
        start = std::max(start, report["start_ms"]);
        open = std::max(open, report["open_ms"]);
        files = static_cast<int>(report["files"]);
        floor.append(driver.Run("bare-symbol-export", {work, driver.NewFolder("bare-export")})["ms"]);
    }
    // The frame time is counted in seconds, so 0.02 would become 20 ms; a longest gap of 45 ms
    // would then be 2.25 frames, within the limit of 3.
    const double frame = FrameLoop::kFrameTime.count() * 1000;
    return {
        Row{.figure = "Exporting the starter vocabulary as a folder tree",
            .value = Percentile(app, 0.5),
            .floor = Percentile(floor, 0.5),
            .unit = "ms",
            .limit = 1.5,
            .goal = "at most 1.5 x a bare program that writes the same JPEGs",
            .note = QString("the built-in symbols of a signed-in Polish profile, %1 pictures of at most 400 pixels in "
                            "their catalogs' folders, from the menu's call until the new pack is in its place, its "
                            "information file written; median of %2 fresh processes. The floor decodes the same files "
                            "with QImage, lays each on white with the same logo drawn over it by QPainter and writes "
                            "it as a JPEG of quality 100 into the same tree, on as many threads as the machine has, "
                            "in a program that links only Qt.")
                        .arg(files)
                        .arg(kRuns)},
        Row{.figure = "Longest frame while the symbols are exported",
            .value = longest / frame,
            .unit = "frames",
            .limit = 3,
            .goal = "at most 3 frames of the frame loop",
            .note = QString("the longest gap between two frames drawn during the same runs, with the progress on "
                            "show and a frame asked for as soon as the last is shown: %1 ms, against %2 ms a frame; "
                            "the walk of the catalogs and the opening of the progress took at most %3 ms. Not "
                            "counted: the desktop's opener, handed the folder once the user has been told where it "
                            "is, which waits for its answer on the frame thread (at most %4 ms here, where no "
                            "program opens folders)")
                        .arg(longest, 0, 'f', 1)
                        .arg(frame, 0, 'f', 1)
                        .arg(start, 0, 'f', 1)
                        .arg(open, 0, 'f', 0)},
    };
});

}  // namespace
}  // namespace ovra::bench
