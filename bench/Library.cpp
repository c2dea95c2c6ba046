/*
 * Times the symbol library with probes that drive the running app, and turns their reports into
 * three table rows. One probe opens the library and goes home again and again, then does the
 * board's folder taps in the same app; the other types a word into the library's search, one
 * letter a step. The figure at the end runs the first probe on a small and on a large book, then
 * the second, whose grid size it hands on to a bare grid that gives the floor. A probe throws as
 * soon as the app does not reach the screen that its next step needs.
 */
#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/FolderTaps.h"
#include "bench/OnTheBoard.h"
#include "bench/Painting.h"
#include "bench/Vocabulary.h"
#include "data/Data.h"
#include "library/book/View_Book.h"
#include "settings/TextTranslationModule.h"
#include "ui/shell/View_Menu.h"

// The symbol library's figures: opening it from the home menu against the board's folder tap in the same process,
// and typing into its search against the bare grid's page change.
namespace ovra::bench {
namespace {

/// The book of the figures that need a large one.
constexpr int kLargeBook = 20000;
/// Openings and folder taps, each after one left out.
constexpr int kOpenings = 10;
/// Typed letter by letter; the shipped vocabulary has it, and each copy of it too.
const QString kWord = "rakieta";
// The folder under the profile's data/Images from which the bare grid takes its pictures. It is a
// piece of a path, hence text and not a number.
constexpr auto kPictureLevel = "400";

// Needs a home menu that has been created, as its instance is used without a null check;
// LibraryOpen() waits for home before it gets here. The steps stop at the first that fails, and
// the last one lets a frame pass before the next tap.
bool GoHome(AppRun& app) {
    return app.Tap(TextTranslationModule::GetWord("Menu główne")) &&
           WaitUntil([] { return View_Menu::Instance()->IsActive(); }) && app.WaitForNextFrame();
}

/// From the tap on the library's tile until its first page is painted with every picture, `kOpenings` times.
QList<double> LibraryOpenings(AppRun& app) {
    const QString tile = TextTranslationModule::GetWord("Biblioteka symboli");
    PaintWatch watch(app.Window(), app.Frames());
    QList<double> times;
    // Runs from 0 up to and including kOpenings, so 11 openings give 10 times: opening 0 is done
    // in full but not recorded.
    for (int opening = 0; opening <= kOpenings; ++opening) {
        // Armed before the tap, so that a page painted quickly cannot slip by unwatched. The
        // library may not exist before its first opening, hence the null check, and an empty list
        // does not count, since a page without entries would have no picture left to wait for.
        watch.Arm([&] {
            const View_Book* library = View_Book::Instance();
            return library && library->IsActive() && library->Container().IsActive() &&
                   !library->Container().InitList().isEmpty() && CellsFollow(library->Container()) &&
                   app.PicturesReady();
        });
        // Read right before the tap, so that the app's handling of the tap is part of the time.
        const qint64 start = app.Frames().Now();
        if (!app.Tap(tile) || !WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("The library was not painted");
        }
        if (opening > 0) {
            times.append(Ms(watch.Painted() - start));
        }
        // The tile lies on the home menu, so each round has to end there. The time has been taken
        // by now, and the way back does not count.
        if (!GoHome(app)) {
            throw std::runtime_error("The home menu did not come back");
        }
    }
    return times;
}

/// Both in one process, on the starter vocabulary or on a grown book.
Report LibraryOpen(const QStringList& arguments) {
    const QString profile = arguments.value(0);
    const int symbols = arguments.value(1).toInt();
    // A count of 0, or one that is no number, leaves the profile's own vocabulary in place. A
    // grown book has to be stored before the app is started on the profile.
    if (symbols > 0) {
        StoreVocabulary(profile, symbols);
    }
    AppRun app(profile);
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    // The openings end on the home menu, so the folder taps begin from there, in a process that is
    // already warm.
    const QList<double> library = LibraryOpenings(app);
    const QList<double> board = BoardFolderTaps(app, kOpenings);
    // Percentile 0.5 is the median and 1 the longest time.
    return {{"library_ms", Percentile(library, 0.5)},
            {"library_max_ms", Percentile(library, 1)},
            {"board_ms", Percentile(board, 0.5)},
            {"symbols", static_cast<double>(Data::Pictograms().Size())}};
}

const ProbeRegistration kLibraryOpen("library-open", LibraryOpen);

/// The word typed letter by letter into the library's search over a grown book, the field emptied before each round.
Report LibrarySearch(const QStringList& arguments) {
    const QString profile = arguments.value(0);
    StoreVocabulary(profile, kLargeBook);
    AppRun app(profile);
    if (!app.WaitForHome() || !app.Tap(TextTranslationModule::GetWord("Biblioteka symboli"))) {
        throw std::runtime_error("The library did not open");
    }
    View_Book& library = *View_Book::Instance();
    // Waiting for the pictures before the search is opened keeps the loading of the first page out
    // of the measured steps.
    if (!WaitUntil([&] { return library.IsActive() && app.PicturesReady(); }) ||
        !app.Tap(TextTranslationModule::GetWord("Szukaj")) || !app.WaitForNextFrame()) {
        throw std::runtime_error("The library's search did not open");
    }
    GridContainer& grid = library.Container();
    const Ticker ticker(app.Window());
    // Shared by both lambdas below: a step sets how many letters the field should hold, and the
    // condition waits until it holds that many.
    qsizetype letters = 0;
    const double longest = LongestFrameOfSteps(
        app.Window(), app.Frames(),
        [&](int index) {
            // The word has 7 letters, so step 6 types the last one, and step 7 gives 0 again: the
            // field is emptied and the first letter typed within the same step. Step 0 skips the
            // emptying, as the field has just been opened.
            letters = index % kWord.size();
            if (index > 0 && letters == 0) {
                library.Search({});
            }
            // The count goes up after the letter is picked, so from here on it is the length that
            // the search text must reach.
            app.Type(kWord.at(letters++));
        },
        [&] { return library.SearchText().size() == letters && CellsFollow(grid) && app.PicturesReady(); });
    return {{"longest_ms", longest},
            {"symbols", static_cast<double>(Data::Pictograms().Size())},
            {"columns", grid.Cols()},
            {"rows", grid.Rows()},
            {"cell_width", grid.Layout()->Pitch().width()},
            {"cell_height", grid.Layout()->Pitch().height()}};
}

const ProbeRegistration kLibrarySearch("library-search", LibrarySearch);

// Value and floor come from the same report, and so from one process: 90 ms against 60 ms would be
// just the 1.5 x of the goal.
Row OpeningRow(const Report& opened, const QString& book) {
    return {.figure = "Opening the library until its first page is painted, " + book,
            .value = opened["library_ms"],
            .floor = opened["board_ms"],
            .unit = "ms",
            .limit = 1.5,
            .goal = "at most 1.5 x the board's folder tap",
            .note = QString("The median of %1 taps on the library's tile of the home menu, after one left out, each "
                            "from the tap's event to the swap of the first frame taken over with the library's "
                            "first page and every picture on show (the longest %2 ms), and back home; the floor is "
                            "the median of as many taps on the board's first folder in the same process, each until "
                            "painted alike, and back. %3 symbols.")
                        .arg(kOpenings)
                        .arg(opened["library_max_ms"], 0, 'f', 1)
                        .arg(opened["symbols"])};
}

// The search probe has to run before the bare grid, which gets its columns, rows and cell size as
// arguments. The "0" of the first run keeps the starter vocabulary.
const FigureRegistration kFigure(10, [](Driver& driver) -> QList<Row> {
    const Report starter = driver.Run("library-open", {driver.ExistingProfile(), "0"});
    const Report large = driver.Run("library-open", {driver.ExistingProfile(), QString::number(kLargeBook)});
    const Report typing = driver.Run("library-search", {driver.ExistingProfile()});
    const QString columns = QString::number(typing["columns"]);
    const QString rows = QString::number(typing["rows"]);
    const Report bare =
        driver.Run("bare-page-frames", {driver.ExistingProfile() + "/data/Images/" + kPictureLevel, columns, rows,
                                        QString::number(typing["cell_width"]), QString::number(typing["cell_height"])});
    return {
        OpeningRow(starter, "starter vocabulary"),
        OpeningRow(large, QString("book of %1 symbols").arg(kLargeBook)),
        {.figure = QString("Longest frame typing into the library's search over %1 symbols").arg(kLargeBook),
         .value = typing["longest_ms"],
         .floor = bare["longest_ms"],
         .unit = "ms",
         .limit = 3,
         .goal = "at most 3 x the bare grid's page change",
         .note = QString("The word \"%1\" typed letter by letter into the library's search (Szukaj) over %2 symbols, "
                         "the field emptied before each new round, each letter until the grid of %3 x %4 cells "
                         "shows what it found with its pictures; %5 steps after %6 alike, one at most every %7 s. "
                         "The floor is the bare grid of %8 pictures in as many cells of the same size, a page "
                         "further at each step.")
                     .arg(kWord)
                     .arg(typing["symbols"])
                     .arg(columns, rows)
                     .arg(kFrameSteps)
                     .arg(kFrameWarmUp)
                     .arg(kPace.count())
                     .arg(kScrolledEntries)},
    };
});

}  // namespace
}  // namespace ovra::bench
