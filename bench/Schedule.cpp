/*
 * Measures how long the tasks screen takes to open on many stored templates, and how long its week
 * tab takes after that. The probe starts the app on the given profile, stores the templates once
 * the home menu stands, taps through the screen round after round, and then times the board's
 * folder taps in the same process. The figure at the end runs that probe through the driver and
 * sets both medians against the board's, so the two parts must agree on the keys of the report.
 */
#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/FolderTaps.h"
#include "bench/Painting.h"
#include "data/Data.h"
#include "personal/tasks/View_TaskManager.h"
#include "settings/TextTranslationModule.h"
#include "ui/shell/View_Menu.h"

// The tasks screen's figure: opening it on many templates, and its week, against the board's folder tap in the same
// process.
namespace ovra::bench {
namespace {

constexpr int kTemplates = 200;
constexpr int kStepsEach = 3;
/// Openings and folder taps, each after one left out.
constexpr int kOpenings = 10;
// As 3 is no multiple of 7, the two days of a template always differ. Over 200 templates one
// weekday gets 58 of them and each of the other six gets 57.
constexpr int kDaysApart = 3;
constexpr int kMinutesLong = 30;

/// Each on two days of the week, with steps of the first symbols of the book, so that every day has its share.
void StoreTemplates() {
    QList<int> symbols;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        if (id > 0 && symbols.size() < kStepsEach * kTemplates) {
            symbols.append(id);
        }
    }
    TaskLists lists;
    for (int i = 0; i < kTemplates; ++i) {
        Task task;
        task.name = QString("Zadanie %1").arg(i + 1);
        // Starts lie one minute apart and each template lasts 30, so neighbours overlap: the first
        // runs from 6:00 to 6:30, the last from 9:19 to 9:49.
        task.startTime = QTime(6, 0).addSecs(i * 60);
        task.endTime = task.startTime.addSecs(kMinutesLong * 60);
        task.days.at(i % 7) = true;
        task.days.at((i + kDaysApart) % 7) = true;
        for (int step = 0; step < kStepsEach; ++step) {
            // Template 2 takes entries 6, 7 and 8 of the list; the remainder starts over at the
            // front when the book gave fewer than 600 symbols.
            task.pictograms.append(TaskPictogram{.pictogram = symbols.at((i * kStepsEach + step) % symbols.size())});
        }
        lists.templates.append(task);
    }
    lists.SaveToFile();
}

bool GoHome(AppRun& app) {
    return app.Tap(TextTranslationModule::GetWord("Menu główne")) &&
           WaitUntil([] { return View_Menu::Instance()->IsActive(); }) && app.WaitForNextFrame();
}

/// From the tap on the tile until today's tab is painted with every picture, and from the tap on the week's tab until
/// the week is painted, `kOpenings` times each.
std::pair<QList<double>, QList<double>> ScheduleOpenings(AppRun& app) {
    const QString tile = TextTranslationModule::GetWord("Zadania");
    const QString week = TextTranslationModule::GetWord("Tydzień");
    PaintWatch watch(app.Window(), app.Frames());
    QList<double> openings;
    QList<double> weeks;
    // The instance is fetched anew on each check, and a null one counts as not shown yet.
    const auto shows = [&](int category) {
        const View_TaskManager* tasks = View_TaskManager::Instance();
        return tasks && tasks->IsActive() && tasks->CurrentCategory() == category && app.PicturesReady();
    };
    // Eleven rounds for ten figures: round 0 is walked through like the others, but its times are
    // dropped.
    for (int opening = 0; opening <= kOpenings; ++opening) {
        // Armed before the tap, so that the condition is in place when the first frame after it
        // comes.
        watch.Arm([&] { return shows(View_TaskManager::kToday); });
        qint64 start = app.Frames().Now();
        if (!app.Tap(tile) || !WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("The tasks screen was not painted");
        }
        // Worked out before the watch is armed for the week, since `Painted` is read again for the
        // second tap.
        const double opened = Ms(watch.Painted() - start);
        watch.Arm([&] { return shows(View_TaskManager::kWeek); });
        start = app.Frames().Now();
        if (!app.Tap(week) || !WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("The week was not painted");
        }
        if (opening > 0) {
            openings.append(opened);
            weeks.append(Ms(watch.Painted() - start));
        }
        if (!GoHome(app)) {
            throw std::runtime_error("The home menu did not come back");
        }
    }
    return {openings, weeks};
}

Report ScheduleOpen(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    // Saved before the first opening, so that even the round left out comes after the templates
    // are stored.
    StoreTemplates();
    const auto [openings, weeks] = ScheduleOpenings(app);
    const QList<double> board = BoardFolderTaps(app, kOpenings);
    return {{"open_ms", Percentile(openings, 0.5)},
            {"open_max_ms", Percentile(openings, 1)},
            {"week_ms", Percentile(weeks, 0.5)},
            {"week_max_ms", Percentile(weeks, 1)},
            {"board_ms", Percentile(board, 0.5)}};
}

const ProbeRegistration kScheduleOpen("schedule-open", ScheduleOpen);

const FigureRegistration kFigure(13, [](Driver& driver) -> QList<Row> {
    const Report run = driver.Run("schedule-open", {driver.ExistingProfile()});
    // The placeholders stay open here and are filled per row with the longest time, the templates
    // and the steps. In the rows, `arg(kOpenings)` is applied before the two strings are joined;
    // after joining, it would also fill the %1 meant for the longest time.
    const QString common = QString(
        "after one left out, each from the tap's event to the swap of the first frame that "
        "shows it with every picture on show (the longest %1 ms); %2 templates of %3 "
        "steps, each planned on two days. The floor is the median of as many taps on the "
        "board's first folder in the same process, each until painted alike, and back.");
    return {
        {.figure = QString("Opening the tasks screen on %1 templates until today's tab is painted").arg(kTemplates),
         .value = run["open_ms"],
         .floor = run["board_ms"],
         .unit = "ms",
         .limit = 1.5,
         .goal = "at most 1.5 x the board's folder tap",
         .note = QString("The median of %1 taps on the tile Zadania of the home menu, ").arg(kOpenings) +
                 common.arg(run["open_max_ms"], 0, 'f', 1).arg(kTemplates).arg(kStepsEach)},
        {.figure = QString("Opening the week's tab on %1 templates until it is painted").arg(kTemplates),
         .value = run["week_ms"],
         .floor = run["board_ms"],
         .unit = "ms",
         .limit = 1.5,
         .goal = "at most 1.5 x the board's folder tap",
         .note =
             QString("The median of %1 taps on the tab Tydzień, each right after opening the screen, ").arg(kOpenings) +
             common.arg(run["week_max_ms"], 0, 'f', 1).arg(kTemplates).arg(kStepsEach)},
    };
});

}  // namespace
}  // namespace ovra::bench
