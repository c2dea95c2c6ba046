/*
 * Measures how long the community screen takes from tap to first painted frame, with a folder tap
 * on the board as the yardstick. The figure at the end starts the probe by its name and reads the
 * report by its keys, so both names and keys must match on the two sides. Within the probe the
 * order matters: the cloud is filled first, then the openings are timed, then the board. Any step
 * that fails throws, and no report is made.
 */
#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/FolderTaps.h"
#include "bench/Painting.h"
#include "settings/TextTranslationModule.h"
#include "ui/shell/View_Menu.h"
#include "web/community/CommunityMethods.h"
#include "web/community/View_Resources.h"

// The community screen's figure: opening it with many resources in the cloud, against the board's folder tap in the
// same process.
namespace ovra::bench {
namespace {

constexpr int kResources = 500;
/// Openings and folder taps, each after one left out.
constexpr int kOpenings = 10;
constexpr qint64 kResourceSize = 1024;

/// Puts the resources into the signed-in user's cloud through the app's own web client.
void FillTheCloud() {
    QObject owner;
    // The replies write to these locals by reference, so the wait below counts failed answers too
    // and not just the successful ones.
    int answered = 0;
    int taken = 0;
    for (int i = 0; i < kResources; ++i) {
        CommunityMethods::AddSingleResource(&owner, QString("Tablica %1").arg(i + 1), "Tablica komunikacyjna", 1,
                                            QByteArray(kResourceSize, 'x'), "Tablica", "4", kResourceSize,
                                            [&](const CommunityReply& reply) {
                                                ++answered;
                                                taken += reply.IsDone() ? 1 : 0;
                                            });
    }
    // Fails on a timeout and also when every answer came but some were refused: 500 answers with
    // 498 taken end the wait at once and throw with the number 498.
    if (!WaitUntil([&] { return answered == kResources; }, Seconds{300}) || taken != kResources) {
        throw std::runtime_error("The cloud took " + std::to_string(taken) + " of the resources");
    }
}

bool GoHome(AppRun& app) {
    return app.Tap(TextTranslationModule::GetWord("Menu główne")) &&
           WaitUntil([] { return View_Menu::Instance()->IsActive(); }) && app.WaitForNextFrame();
}

/// The screen, with the panel that it opens on when there is one.
bool Shows() {
    // A missing panel still counts as shown, with the tabs alone; a panel that exists must be
    // active as well.
    const View_Resources* community = View_Resources::Instance();
    return community && community->IsActive() && community->Panel() == View_Resources::LocalPanel &&
           (!community->localResources || community->localResources->IsActive());
}

/// From the tap on the tile until the first frame that shows the screen, `kOpenings` times after one left out.
QList<double> CommunityOpenings(AppRun& app) {
    const QString tile = TextTranslationModule::GetWord("Społeczność");
    PaintWatch watch(app.Window(), app.Frames());
    QList<double> openings;
    // Runs 11 times for 10 samples, because opening 0 is made and painted but not recorded.
    for (int opening = 0; opening <= kOpenings; ++opening) {
        // Armed before the tap, so that a frame painted while the tap is still being handled is
        // not missed.
        watch.Arm(Shows);
        const qint64 start = app.Frames().Now();
        if (!app.Tap(tile) || !WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("The community screen was not painted");
        }
        if (opening > 0) {
            openings.append(Ms(watch.Painted() - start));
        }
        // The way back lies outside the measured time, but must succeed, since the next round taps
        // a tile of the home menu.
        if (!GoHome(app)) {
            throw std::runtime_error("The home menu did not come back");
        }
    }
    return openings;
}

Report CommunityOpen(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    FillTheCloud();
    const QList<double> openings = CommunityOpenings(app);
    const QList<double> board = BoardFolderTaps(app, kOpenings);
    // Percentile 0.5 is the median and 1 the longest; panel carries a yes or no as 1 or 0, which
    // the figure turns into words.
    return {{"open_ms", Percentile(openings, 0.5)},
            {"open_max_ms", Percentile(openings, 1)},
            {"board_ms", Percentile(board, 0.5)},
            {"panel", View_Resources::Instance()->localResources ? 1.0 : 0.0}};
}

const ProbeRegistration kCommunityOpen("community-open", CommunityOpen);

const FigureRegistration kFigure(15, [](Driver& driver) -> QList<Row> {
    // One run gives both value and floor. With 70 ms for the screen and 40 ms for the board the
    // ratio is 1.75, within the limit of 2.
    const Report run = driver.Run("community-open", {driver.ExistingProfile()});
    return {{.figure = QString("Opening the community screen with %1 resources in the cloud until its first frame")
                           .arg(kResources),
             .value = run["open_ms"],
             .floor = run["board_ms"],
             .unit = "ms",
             .limit = 2,
             .goal = "at most 2 x the board's folder tap",
             .note = QString("The median of %1 taps on the tile Społeczność of the home menu, after one left out, each "
                             "from the tap's event to the swap of the first frame that shows the screen %2 (the "
                             "longest %3 ms); the account holds %4 tables of %5 bytes in the app's own service. The "
                             "floor is the median of as many taps on the board's first folder in the same process, "
                             "each until painted with every picture, and back.")
                         .arg(kOpenings)
                         .arg(run["panel"] > 0 ? "with its cloud panel open" : "on its tabs, as no panel is in place")
                         .arg(run["open_max_ms"], 0, 'f', 1)
                         .arg(kResources)
                         .arg(kResourceSize)}};
});

}  // namespace
}  // namespace ovra::bench
