#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "settings/TextTranslationModule.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/shell/View_Menu.h"

namespace ovra::bench {
namespace {

/// The launch counts as over when a tap on the board's tile would open it: the home menu is active, no busy bar is up,
/// and no dialog, banner or overlay lies over the tile's centre.
bool HomeTakesInput(AppRun& app) {
    const View_Menu* menu = View_Menu::Instance();
    return menu && menu->IsActive() && !LoadBar::IsActive() &&
           app.Find(TextTranslationModule::GetWord("Książka komunikacyjna"));
}

/// Starts the app on an existing profile, and marks the first frame that shows a home menu that takes input.
Report Launch(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!WaitUntil([&] { return HomeTakesInput(app); }, Seconds{120}) || !app.WaitForNextFrame()) {
        throw std::runtime_error("The home menu did not take input");
    }
    Mark("ready");
    return {};
}

const ProbeRegistration kLaunch("launch", Launch);

double Median(const QList<double>& samples) {
    return Percentile(samples, 0.5);
}

const FigureRegistration kFigure(3, [](Driver& driver) -> QList<Row> {
    constexpr int kFewest = 3;
    constexpr int kMost = 5;
    const int repeats = std::clamp(driver.repeats, kFewest, kMost);
    // The first start of each loads libraries and fonts from the disk, which the later ones find in memory.
    driver.Run("bare-window");
    driver.Run("launch", {driver.ExistingProfile()});
    QList<double> bare;
    QList<double> launch;
    for (int run = 0; run < repeats; ++run) {
        bare.append(driver.Run("bare-window").value("mark_ready"));
        launch.append(driver.Run("launch", {driver.ExistingProfile()}).value("mark_ready"));
    }
    return {
        Row{.figure = "Launch of an existing profile until the home menu takes input",
            .value = Median(launch),
            .floor = Median(bare),
            .unit = "ms",
            .limit = 3,
            .goal = "at most 3 x the bare window",
            .note = QString("the median of %1 starts of each, after one start of each that is not counted, from the "
                            "start of the process. The app runs inside the benchmark program, as the program's "
                            "own main() builds it (the bench build makes no separate app binary), on a fresh copy "
                            "of a signed-in Polish profile with 3,920 mirrored pictures. It takes input once the "
                            "home menu is active, no busy bar is up, nothing covers the centre of the board's "
                            "tile, and a frame has shown that; the floor is the first frame of a bare 1280 x 800 "
                            "Qt Quick window with one line of text")
                        .arg(repeats)}};
});

}  // namespace
}  // namespace ovra::bench
