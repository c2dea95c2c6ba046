/*
 * Measures the painter: how soon a stroke shows, how long a bucket fill takes and holds up frames,
 * and what the undo history costs in memory. Three probes each start the app on a profile, wait
 * for its home menu and answer a report of numbers under string keys. The figure at the end runs
 * each of them once, adds a bare fill as the floor of the fill time, and builds four rows from the
 * reports. A key renamed in a probe has to be renamed there too.
 */
#include <cmath>

#include <QElapsedTimer>
#include <QTest>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/Painting.h"
#include "imaging/painter/FloodFill.h"
#include "imaging/painter/FloodFillObject.h"
#include "imaging/painter/Painter.h"
#include "ui/controls/ControlTree.h"

// The painter's bucket fill against a bare one, and the memory that its undo history takes.
namespace ovra::bench {
namespace {

// The probes below also hold this size as literal numbers: the seed at (500, 500), the corner at
// (999, 999), the area of 1000 by 1000 and the coordinates of the strokes. A change here has to be
// carried into them.
constexpr QSize kPicture{1000, 1000};
/// Fills of each side; the median is taken.
constexpr int kFills = 21;
// The zigzag's heights rely on this count: at the last step, 49, they are 40 + 882 = 922 and 960 -
// 833 = 127, still inside the picture. From step 54 on, 40 + step * 18 would pass its lower edge.
constexpr int kSteps = 50;
constexpr Seconds kSettle{2};
/// The pointer's moves of the stroke figure.
constexpr int kMoves = 500;

QImage White() {
    // A new QImage is uninitialised; the fill makes it one opaque region, so a bucket fill from
    // any pixel has to cover all 1,000,000.
    QImage picture(kPicture, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    return picture;
}

/// The work of a fill as the worker does it, the copy of the picture included; then the whole way of a fill from the
/// request to its result on the frame thread, with a frame asked for as soon as the last is shown.
Report PainterFill(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    FloodFill fill;
    const QImage picture = White();
    QList<double> work;
    for (int i = 0; i < kFills; ++i) {
        QElapsedTimer clock;
        clock.start();
        // The deep copy is made inside the timed span and leaves `picture` white, so every round
        // fills the full area again instead of a region that already has the colour.
        FloodFillObject filling(picture.copy());
        filling.Fill({500, 500}, i % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
        work.append(Ms(clock.nsecsElapsed()));
        // Checked after the clock was read, so it costs the figure nothing. Neither fill colour is
        // white, so an unchanged last pixel means that the fill stopped short.
        if (filling.Picture().pixel(999, 999) == picture.pixel(999, 999)) {
            throw std::runtime_error("The fill did not reach the corner");
        }
    }

    // The loop above held this thread without waiting for frames, so the app gets time to calm
    // down before frames are timed.
    WaitFor(kSettle);
    const Ticker ticker(app.Window());
    app.WaitForNextFrame();
    QList<double> delivered;
    double longest = 0;
    QObject owner;
    for (int i = 0; i < kFills; ++i) {
        bool done = false;
        const qint64 from = app.Frames().Now();
        // The request starts from the same white picture each time, and the next one is sent only
        // once the callback has run, so no two fills overlap.
        FloodFill::Execute(&owner, picture, {500, 500}, qRgb(0, 0, 255), [&](const QImage&) { done = true; });
        if (!WaitUntil([&] { return done; })) {
            throw std::runtime_error("The fill did not come back");
        }
        // Taken before the wait for a frame, so the delivery time ends with the callback. The
        // longest frame is read up to a later moment, so that the frame following the result is
        // covered as well.
        const qint64 to = app.Frames().Now();
        app.WaitForNextFrame();
        delivered.append(Ms(to - from));
        longest = std::max(longest, app.Frames().LongestFrameMs(from, app.Frames().Now()));
    }
    // The two times are medians over the fills, while the longest frame is the maximum over all of
    // them.
    return {{"ms", Percentile(work, 0.5)}, {"delivered_ms", Percentile(delivered, 0.5)}, {"longest_ms", longest}};
}

const ProbeRegistration kPainterFill("painter-fill", PainterFill);

/// The process's memory with the painter open on a white picture, and after strokes of the thickest brush across it.
Report PainterUndo(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    Painter& painter = *Painter::Instance();
    painter.SetAreaRect({0, 0, 1000, 1000});
    Painter::Open(kPicture.width(), kPicture.height(), {});
    app.WaitForNextFrame();
    app.WaitForNextFrame();
    WaitFor(kSettle);
    // Taken with the painter already open, so that the difference to the later reading leaves out
    // what opening it costs.
    const double before = PssMiB();

    painter.ChangeSize(Brush::kChoices.back().size);
    for (int step = 0; step < kSteps; ++step) {
        // The hue runs from 0 to 49 * 7 = 343 without wrapping, so no two strokes share a colour.
        painter.SetColor(QColor::fromHsv(step * 7 % 360, 200, 200));
        // Nine points make eight segments. Step 0 goes from (0, 960) to (113, 40), (226, 960) and
        // so on until (904, 960); later steps start further right and wrap at 1000.
        for (int i = 0; i <= 8; ++i) {
            // A zigzag over the whole picture, elsewhere at each step.
            painter.Painting(QPointF((step * 37 + i * 113) % 1000, i % 2 ? 40 + step * 18 : 960 - step * 17));
        }
        // Ends the stroke, so that the next round begins a new one instead of lengthening this
        // one.
        painter.StopPainting();
    }
    // Shows that at least one step can be undone; it does not count them.
    if (!painter.CanUndo()) {
        throw std::runtime_error("No step was taken");
    }
    WaitFor(kSettle);
    // The history's own count stands beside the process's memory, which also holds whatever else
    // grew during the strokes.
    return {{"before_mib", before},
            {"after_mib", PssMiB()},
            {"history_mib", static_cast<double>(painter.History()->Bytes()) / (1024.0 * 1024.0)}};
}

const ProbeRegistration kPainterUndo("painter-undo", PainterUndo);

/// A stroke of the thickest brush over the painter's screen by real mouse events: from each move of the pointer until a
/// frame has shown the picture that it changed.
Report PainterStroke(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    Painter& painter = *Painter::Instance();
    Painter::Open(kPicture.width(), kPicture.height(), {});
    QQuickItem* canvas = nullptr;
    // Opening takes some frames, so the items are searched again at each check until the canvas is
    // visible and the painter runs. The pointer found here is used for the rest of the probe.
    const bool open = WaitUntil([&] {
        for (QQuickItem* item : VisibleItems(app.Window().contentItem())) {
            canvas = item->objectName() == "painterCanvas" ? item : canvas;
        }
        return canvas && painter.IsRunning();
    });
    if (!open) {
        throw std::runtime_error("The painter did not open");
    }
    painter.ChangeSize(Brush::kChoices.back().size);
    app.WaitForNextFrame();
    WaitFor(kSettle);

    // Turns a pixel of the picture into a whole point of the window. With the picture shown 500
    // wide from 20 on, pixel 600 lies at 20 + 600 * 500 / 1000 = 320 on the canvas. The rectangle
    // is read anew at each call, so a layout that moved is followed.
    const auto over = [&](QPointF pixel) {
        const QRectF shown = painter.PictureRect();
        return canvas
            ->mapToScene({shown.left() + pixel.x() * shown.width() / kPicture.width(),
                          shown.top() + pixel.y() * shown.height() / kPicture.height()})
            .toPoint();
    };
    // A spiral out from the middle over most of the picture, some 20 to 90 of its pixels a move.
    const auto along = [](int move) {
        // The radius grows from 100 to 450 at move 500, so the spiral stays between 50 and 950 on
        // both axes and never leaves the picture. More moves than 571 would take the radius past
        // 500.
        const double radius = 100 + 0.7 * move;
        const double angle = 0.2 * move;
        return QPointF(500 + radius * std::cos(angle), 500 + radius * std::sin(angle));
    };
    PaintWatch watch(app.Window(), app.Frames());
    QTest::mousePress(&app.Window(), Qt::LeftButton, {}, over(along(0)));
    // The press may paint something itself; a frame in between keeps that out of the first move's
    // time.
    app.WaitForNextFrame();
    QList<double> delays;
    double longest = 0;
    const qint64 from = app.Frames().Now();
    for (int move = 1; move <= kMoves; ++move) {
        // Read before the move and captured by value, so the watch compares with the picture as it
        // was. It is armed before the event is sent, as the move may change the picture at once.
        const quint64 revision = painter.Revision();
        watch.Arm([&painter, revision] { return painter.Revision() != revision; });
        const qint64 start = app.Frames().Now();
        QTest::mouseMove(&app.Window(), over(along(move)));
        // The next move waits until this one is on the screen, so moves do not pile up and each
        // delay belongs to one move.
        if (!WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("A move of the stroke was not painted");
        }
        delays.append(Ms(watch.Painted() - start));
    }
    // Read before the button is released, so the work of closing the stroke is not counted.
    longest = app.Frames().LongestFrameMs(from, app.Frames().Now());
    QTest::mouseRelease(&app.Window(), Qt::LeftButton, {}, over(along(kMoves)));
    // The step is looked for only after the release, which ends the stroke.
    if (!painter.CanUndo()) {
        throw std::runtime_error("The stroke did not become a step");
    }
    return {{"p95_ms", Percentile(delays, 0.95)}, {"median_ms", Percentile(delays, 0.5)}, {"longest_ms", longest}};
}

const ProbeRegistration kPainterStroke("painter-stroke", PainterStroke);

// The probes run one after another, each in its own run of the driver, before any row is built.
// Only the fill time has a floor to be compared with; the other rows stand against a fixed limit.
const FigureRegistration kFigure(9, [](Driver& driver) -> QList<Row> {
    const Report app = driver.Run("painter-fill", {driver.ExistingProfile()});
    const Report floor = driver.Run("bare-fill");
    const Report undo = driver.Run("painter-undo", {driver.ExistingProfile()});
    const Report stroke = driver.Run("painter-stroke", {driver.ExistingProfile()});
    // The frame time in milliseconds, by which the rows counted in frames divide: at 20 ms a
    // frame, a delay of 30 ms would be 1.5 frames.
    const double frame = FrameLoop::kFrameTime.count() * 1000;
    const QString size = QString("%1 x %2").arg(kPicture.width()).arg(kPicture.height());
    return {
        Row{.figure = "A stroke on a " + size + " picture painted after the pointer's move",
            .value = stroke["p95_ms"] / frame,
            .unit = "frames",
            .limit = 2,
            .goal = "within 2 frames of the frame loop, at the 95th percentile",
            .note = QString("%1 moves of the mouse on the painter's screen, one pressed stroke of the %2 brush in a "
                            "spiral over most of the picture, each timed from the move until a frame showed what it "
                            "drew: %3 ms at the 95th percentile, %4 ms in the median, against %5 ms a frame; the "
                            "longest gap between frames meanwhile was %6 ms")
                        .arg(kMoves)
                        .arg(Brush(Brush::kChoices.back().size).SizeText())
                        .arg(stroke["p95_ms"], 0, 'f', 1)
                        .arg(stroke["median_ms"], 0, 'f', 1)
                        .arg(frame, 0, 'f', 1)
                        .arg(stroke["longest_ms"], 0, 'f', 1)},
        Row{.figure = "Filling a " + size + " region of one colour",
            .value = app["ms"],
            .floor = floor["ms"],
            .unit = "ms",
            .limit = 1.5,
            .goal = "at most 1.5 x a bare scanline fill of the same QImage",
            .note = QString("the median of %1 fills of a white picture from its middle, in an app at its home menu, "
                            "as the worker does them: a copy of the picture, then the fill. The floor fills the same "
                            "picture in place with a stack of seeds and a span a row, in a program that links only "
                            "Qt. From the request until the result is on the frame thread, which waits for the next "
                            "frame: %2 ms.")
                        .arg(kFills)
                        .arg(app["delivered_ms"], 0, 'f', 1)},
        Row{.figure = "Longest frame while the painter fills",
            .value = app["longest_ms"] / frame,
            .unit = "frames",
            .limit = 2,
            .goal = "at most 2 frames of the frame loop",
            .note = QString("the longest gap between two frames during the same %1 fills on the worker, a frame "
                            "asked for as soon as the last is shown: %2 ms, against %3 ms a frame")
                        .arg(kFills)
                        .arg(app["longest_ms"], 0, 'f', 1)
                        .arg(frame, 0, 'f', 1)},
        Row{.figure = QString("Memory (PSS) of %1 undo steps at %2").arg(kSteps).arg(size),
            .value = undo["after_mib"] - undo["before_mib"],
            .unit = "MiB",
            .limit = 64,
            .goal = "under 64 MiB more than the painter with none",
            .note = QString("the app's process with the painter open on a white %1 picture (%2 MiB), and after %3 "
                            "strokes of the %4 brush, each a zigzag of 8 segments over the whole picture in a colour "
                            "of its own, and 2 s of calm; the history counts %5 MiB of it, its copy of the picture "
                            "included")
                        .arg(size)
                        .arg(undo["before_mib"], 0, 'f', 1)
                        .arg(kSteps)
                        .arg(Brush(Brush::kChoices.back().size).SizeText())
                        .arg(undo["history_mib"], 0, 'f', 1)},
    };
});

}  // namespace
}  // namespace ovra::bench
