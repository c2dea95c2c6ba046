#include <QElapsedTimer>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/Painting.h"
#include "imaging/painter/FloodFill.h"
#include "imaging/painter/FloodFillObject.h"
#include "imaging/painter/Painter.h"

// The painter's bucket fill against a bare one, and the memory that its undo history takes.
namespace ovra::bench {
namespace {

constexpr QSize kPicture{1000, 1000};
/// Fills of each side; the median is taken.
constexpr int kFills = 21;
constexpr int kSteps = 50;
constexpr Seconds kSettle{2};

QImage White() {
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
        FloodFillObject filling(picture.copy());
        filling.Fill({500, 500}, i % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
        work.append(Ms(clock.nsecsElapsed()));
        if (filling.Picture().pixel(999, 999) == picture.pixel(999, 999)) {
            throw std::runtime_error("The fill did not reach the corner");
        }
    }

    WaitFor(kSettle);
    const Ticker ticker(app.Window());
    app.WaitForNextFrame();
    QList<double> delivered;
    double longest = 0;
    QObject owner;
    for (int i = 0; i < kFills; ++i) {
        bool done = false;
        const qint64 from = app.Frames().Now();
        FloodFill::Execute(&owner, picture, {500, 500}, qRgb(0, 0, 255), [&](const QImage&) { done = true; });
        if (!WaitUntil([&] { return done; })) {
            throw std::runtime_error("The fill did not come back");
        }
        const qint64 to = app.Frames().Now();
        app.WaitForNextFrame();
        delivered.append(Ms(to - from));
        longest = std::max(longest, app.Frames().LongestFrameMs(from, app.Frames().Now()));
    }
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
    const double before = PssMiB();

    painter.ChangeSize(Brush::kChoices.back().size);
    for (int step = 0; step < kSteps; ++step) {
        painter.SetColor(QColor::fromHsv(step * 7 % 360, 200, 200));
        for (int i = 0; i <= 8; ++i) {
            // A zigzag over the whole picture, elsewhere at each step.
            painter.Painting(QPointF((step * 37 + i * 113) % 1000, i % 2 ? 40 + step * 18 : 960 - step * 17));
        }
        painter.StopPainting();
    }
    if (!painter.CanUndo()) {
        throw std::runtime_error("No step was taken");
    }
    WaitFor(kSettle);
    return {{"before_mib", before},
            {"after_mib", PssMiB()},
            {"history_mib", static_cast<double>(painter.History()->Bytes()) / (1024.0 * 1024.0)}};
}

const ProbeRegistration kPainterUndo("painter-undo", PainterUndo);

const FigureRegistration kFigure(9, [](Driver& driver) -> QList<Row> {
    const Report app = driver.Run("painter-fill", {driver.ExistingProfile()});
    const Report floor = driver.Run("bare-fill");
    const Report undo = driver.Run("painter-undo", {driver.ExistingProfile()});
    const double frame = FrameLoop::kFrameTime.count() * 1000;
    const QString size = QString("%1 x %2").arg(kPicture.width()).arg(kPicture.height());
    return {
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
