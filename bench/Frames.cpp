/*
 * Finds the longest gap between frames under three loads: paging through the board's search,
 * typing into it, and mirroring the pictures at a first start. Two probes do the work,
 * `SearchFrames` for the first two, told apart by its second argument, and `MirrorFrames` for the
 * third, each with a `Ticker` alive while it measures. The figure at the end runs them, hands the
 * grid's geometry from the paging run to the `bare-page-frames` probe, and takes that probe's
 * longest frame as the floor of all three rows.
 */
#include <atomic>
#include <thread>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/OnTheBoard.h"
#include "bench/Painting.h"
#include "bench/Profile.h"
#include "bench/Vocabulary.h"
#include "data/Data.h"
#include "library/pickers/View_PickElements.h"
#include "settings/TextTranslationModule.h"

namespace ovra::bench {
namespace {

/// So that the book's search offers more than 5,000 words.
constexpr int kSymbols = 6000;
/// Typed letter by letter into the search; the shipped vocabulary has it, and each copy of it too.
const QString kWord = "rakieta";
/// Pictures of the size that the picker's cells show.
constexpr auto kPictureLevel = "400";

/// The board's search over a book of `kSymbols` symbols: page steps through its words, or a word typed into it.
Report SearchFrames(const QStringList& arguments) {
    const QString profile = arguments.value(0);
    // Any other second argument means paging; the figure passes "pages".
    const bool typing = arguments.value(1) == "typing";
    // The symbols are stored in the profile before the app is started on it, so that it starts
    // with the large vocabulary.
    StoreVocabulary(profile, kSymbols);
    AppRun app(profile);
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    // The carer has put the copies' folders into the book, beside its own.
    const ViewPtr book = Data::GetCurrentView();
    // `begin()` is read without a check, so the book must hold at least one reference.
    const int top = book->References().begin()->first;
    for (const int folder : Data::GetPictogram(kRootSymbol)->Children) {
        if (folder >= kCopiedIds) {
            book->AddReference(folder, top, true);
        }
    }
    if (!OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    const QString search = TextTranslationModule::GetWord("Szukaj");
    app.Tap(search);
    app.WaitForNextFrame();
    app.Tap(search);
    auto* picker = dynamic_cast<View_PickElements*>(SymbolPicker::Instance());
    // A picker of another type ends in the same error as a search that does not open. The wait
    // asks for the pictures too, so that loading the first page is over before the steps begin.
    if (!picker || !WaitUntil([&] { return picker->IsActive() && app.PicturesReady(); })) {
        throw std::runtime_error("The search did not open");
    }
    const int entries = picker->property("tabs").toList().value(0).toMap().value("count").toInt();
    // The bare grid is filled up to `kScrolledEntries` by repeating its files, so a search with
    // fewer words would be a lighter load than its own floor.
    if (entries < kScrolledEntries) {
        throw std::runtime_error("The search offers too few words: " + std::to_string(entries));
    }
    app.WaitForNextFrame();

    GridContainer& grid = picker->Container();
    const QString down = TextTranslationModule::GetWord("Przewiń w dół");
    const Ticker ticker(app.Window());
    double longest = 0;
    if (typing) {
        // A word letter by letter, then the field is emptied and the word typed anew.
        qsizetype letters = 0;
        longest = LongestFrameOfSteps(
            app.Window(), app.Frames(),
            [&](int index) {
                // The steps go round the word, which has 7 letters: index 9 gives 9 % 7 = 2, types
                // the third letter and leaves `letters` at 3, the length that the search text must
                // reach. Index 7 gives 0, so the field is emptied first and `letters` ends at 1.
                letters = index % kWord.size();
                // At index 0 nothing has been typed yet, so there is nothing to empty.
                if (index > 0 && letters == 0) {
                    picker->Search({});
                }
                app.Type(kWord.at(letters++));
            },
            [&] { return picker->SearchText().size() == letters && app.PicturesReady(); });
    } else {
        int line = 0;
        longest = LongestFrameOfSteps(
            app.Window(), app.Frames(),
            [&](int /*index*/) {
                // Read before the tap, so that the step ends only once the grid has scrolled past
                // this line and has its pictures. At the end of the list the line could not grow
                // any more, so the entries must outlast the steps.
                line = grid.Layout()->property("firstLine").toInt();
                app.Tap(down);
            },
            [&] { return grid.Layout()->property("firstLine").toInt() > line && app.PicturesReady(); });
    }
    return {{"longest_ms", longest},
            {"entries", entries},
            {"columns", grid.Cols()},
            {"rows", grid.Rows()},
            {"cell_width", grid.Layout()->Pitch().width()},
            {"cell_height", grid.Layout()->Pitch().height()},
            {"pages", grid.PagesQuantity()}};
}

const ProbeRegistration kSearchFrames("search-frames", SearchFrames);

/// The first start of a new profile: from the sign-in until every picture of the vocabulary has been mirrored. The
/// home menu opens once they are there; until then the start shows its progress.
Report MirrorFrames(const QStringList& arguments) {
    const ProfilePaths paths = NewPolishProfile(arguments.value(0));
    AppRun app(arguments.value(0));
    const QString signIn = TextTranslationModule::GetWord("Zaloguj się");
    if (!WaitUntil([&] { return app.Find(signIn) != nullptr; })) {
        throw std::runtime_error("The sign-in did not open");
    }
    app.Tap(signIn);
    app.Type("Bench");
    const int pictures = CountFiles(service::Service::ShippedVocabulary() + "/images");
    // Taken before the sign-in is confirmed, to tell how many pictures were there already. The
    // wait below is for the full count in the folder, not for this many more.
    const int before = CountFiles(paths.data + "/Images");
    const Ticker ticker(app.Window());
    const qint64 from = app.Frames().Now();
    // Counted on a thread of its own: a walk through thousands of files between the frames would lengthen them.
    std::atomic<bool> mirrored = false;
    // Declared after `mirrored` and `pictures`, which it uses by reference, so it is joined before
    // they go. If the wait below gives up and throws, the destructor of `std::jthread` asks for a
    // stop, and the loop ends after the count and pause it is in.
    const std::jthread counter([&, folder = paths.data + "/Images"](const std::stop_token& stop) {
        constexpr std::chrono::milliseconds kPause{10};
        while (!stop.stop_requested() && CountFiles(folder) < pictures) {
            std::this_thread::sleep_for(kPause);
        }
        mirrored = true;
    });
    app.Tap("OK");
    if (!WaitUntil([&] { return mirrored.load(); }, Seconds{300})) {
        throw std::runtime_error("The pictures were not mirrored");
    }
    // Taken before the wait for the home menu, so that the rest of that wait is not part of the
    // span. It can trail the last file by a pause of 10 ms and one more count.
    const qint64 to = app.Frames().Now();
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    // Frames that came after `to`, while the home menu was awaited, are taken off the count.
    return {{"longest_ms", app.Frames().LongestFrameMs(from, to)},
            {"mirrored_before", before},
            {"pictures", pictures},
            {"mirror_ms", static_cast<double>(to - from) / 1e6},
            {"frames", app.Frames().FramesSince(from) - app.Frames().FramesSince(to)}};
}

const ProbeRegistration kMirrorFrames("mirror-frames", MirrorFrames);

// Both search runs use the existing profile; the mirroring run gets a new folder, since it
// measures a first start.
const FigureRegistration kFigure(5, [](Driver& driver) {
    const Report pages = driver.Run("search-frames", {driver.ExistingProfile(), "pages"});
    const Report typing = driver.Run("search-frames", {driver.ExistingProfile(), "typing"});
    const Report mirror = driver.Run("mirror-frames", {driver.NewFolder("first-start")});
    // A whole number is written without a decimal point, as the `toInt` in the bare probe needs
    // it.
    const QString columns = QString::number(pages["columns"]);
    const QString rows = QString::number(pages["rows"]);
    // The order is the one in which the bare probe reads its arguments: folder, columns, rows,
    // cell width, cell height.
    const Report bare =
        driver.Run("bare-page-frames", {driver.ExistingProfile() + "/data/Images/" + kPictureLevel, columns, rows,
                                        QString::number(pages["cell_width"]), QString::number(pages["cell_height"])});
    const double floor = bare["longest_ms"];
    const QString cells = QString("%1 x %2 cells").arg(columns, rows);
    const QString frames = QString(
                               "Longest gap between frames while a frame is asked for as soon as the last is "
                               "shown; %1 steps after %2 alike, one at most every %3 s and each until painted "
                               "with its pictures; the floor is a bare grid of %4 pictures (%5, %6 px files), a "
                               "page further at each step. ")
                               .arg(kFrameSteps)
                               .arg(kFrameWarmUp)
                               .arg(kPace.count())
                               .arg(kScrolledEntries)
                               .arg(cells, kPictureLevel);
    // The limit is a factor on the floor, not a time: with a floor of 20 ms, a limit of 3 allows
    // 60 ms.
    return QList<Row>{
        {.figure = "Longest frame scrolling the board's search",
         .value = pages["longest_ms"],
         .floor = floor,
         .unit = "ms",
         .limit = 3,
         .goal = "at most 3 x the bare grid's page change",
         .note = frames + QString("The board's search (Szukaj, twice) over a book of %1 symbols offers %2 words "
                                  "in a scrolling grid of %3 on show; each step taps Przewiń w dół, which scrolls "
                                  "by the lines on show. The book holds the copies' folders, put in through the "
                                  "model before the board opens.")
                              .arg(kSymbols)
                              .arg(pages["entries"])
                              .arg(cells)},
        {.figure = "Longest frame typing into the board's search",
         .value = typing["longest_ms"],
         .floor = floor,
         .unit = "ms",
         .limit = 3,
         .goal = "at most 3 x the bare grid's page change",
         .note = QString("The word \"%1\" typed letter by letter into the same search over %2 words, the field "
                         "emptied before each new round.")
                     .arg(kWord)
                     .arg(typing["entries"])},
        {.figure = "Longest frame while the first start mirrors the pictures",
         .value = mirror["longest_ms"],
         .floor = floor,
         .unit = "ms",
         .limit = 3,
         .goal = "at most 3 x the bare grid's page change",
         .note = QString("A new profile; from the tap that signs in (%1 of %2 pictures there) until all were "
                         "mirrored, %3 ms and %4 frames, a frame asked for as soon as the last is shown. The first "
                         "start shows its progress and opens the home menu once the pictures are there.")
                     .arg(mirror["mirrored_before"])
                     .arg(mirror["pictures"])
                     .arg(mirror["mirror_ms"], 0, 'f', 0)
                     .arg(mirror["frames"])},
    };
});

}  // namespace
}  // namespace ovra::bench
