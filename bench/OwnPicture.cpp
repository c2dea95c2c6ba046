/*
 * Times how long the app takes to set a large JPEG photo as a symbol's picture, and how long its
 * frames stall meanwhile. The figure writes one photo and hands its path to fresh processes, kRuns
 * for the app's probe and as many for the bare floor. Each process answers a report whose values
 * are looked up by key. The medians of "ms" become the first row, and the worst "longest_ms" of
 * the app's runs becomes the second.
 */
#include <QFile>
#include <QPainter>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/Painting.h"
#include "data/Data.h"
#include "framework/files/IO.h"
#include "imaging/editor/ImageEditor.h"

namespace ovra::bench {
namespace {

/// A photo as a phone takes it.
constexpr QSize kPhoto{4000, 3000};
/// Fresh processes for each side; the median is taken.
constexpr int kRuns = 5;
constexpr Seconds kSettle{2};

/// Something that a JPEG encoder has to work at, as it has with a photo: gradients, edges and fine detail.
void WritePhoto(const QString& path) {
    // A new QImage has undefined pixels, so the gradient has to cover the whole rectangle before
    // anything else is drawn.
    QImage photo(kPhoto, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky({0, 0}, {0, static_cast<qreal>(kPhoto.height())});
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(240, 200, 120));
    painter.fillRect(photo.rect(), sky);
    // Everything follows from the index, so each run of the bench draws the same photo: for i = 1
    // the hue is 37, the pen 4 wide and the centre (3919, 2729), with radii of 41 and 31. The
    // largest product, 399 * 104729, still fits an int.
    for (int i = 0; i < 400; ++i) {
        painter.setPen(QPen(QColor::fromHsv((i * 37) % 360, 160, 200), 3 + i % 9));
        painter.drawEllipse(QPoint((i * 7919) % kPhoto.width(), (i * 104729) % kPhoto.height()), 40 + i % 200,
                            30 + i % 150);
    }
    // The painter has to be done with the image before its rows are written directly.
    painter.end();
    for (int y = 0; y < kPhoto.height(); y += 2) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        // The first column moves with the row, 0, 2, 1 for rows 0, 2, 4, so the detail forms no
        // vertical stripes. The XOR flips the low four bits of red, green and blue and leaves the
        // top byte alone.
        for (int x = y % 3; x < kPhoto.width(); x += 3) {
            line[x] ^= 0x000F0F0F;
        }
    }
    if (!photo.save(path, "JPEG", 92)) {
        throw std::runtime_error("The photo could not be written");
    }
}

/// A photo file set as an own symbol's picture, as the gallery hands it over: from reading the file until the
/// callback that every level is written, with a frame asked for as soon as the last is shown.
Report SetPhoto(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    const int id = Data::AddPictogram(kRootSymbol);
    WaitFor(kSettle);

    const Ticker ticker(app.Window());
    app.WaitForNextFrame();
    // Empty until the callback runs, which keeps "not answered yet" apart from "answered with a
    // failure"; both end in the exception below.
    std::optional<bool> written;
    const qint64 from = app.Frames().Now();
    // The file is read while the arguments are evaluated, after `from` was taken, so reading
    // counts towards the time. A file that cannot be read arrives as empty bytes.
    ImageEditor::SetImageFromBytes(
        Data::GetPictogram(id), [&](bool success) { written = success; },
        IO::BytesFromFile(arguments.value(1)).value_or(QByteArray()));
    if (!WaitUntil([&] { return written.has_value(); }) || !*written) {
        throw std::runtime_error("The picture was not written");
    }
    const qint64 to = app.Frames().Now();
    app.WaitForNextFrame();
    // A symbol without a list of sizes counts as 0 levels and fails the check, so a run that wrote
    // less than the floor does is never reported as a fast one.
    const int levels = static_cast<int>(Data::GetPictogram(id)->imagesizes.value_or(QList<int>()).size());
    if (levels != 5) {
        throw std::runtime_error("The picture has " + std::to_string(levels) + " levels");
    }
    return {{"ms", Ms(to - from)}, {"longest_ms", app.Frames().LongestFrameMs(from, to)}};
}

const ProbeRegistration kSetPhoto("own-photo", SetPhoto);

// Answers the median of `key` over kRuns runs of a probe. When `longest` is given, every run's
// "longest_ms" is appended to it unreduced; without it that key is not read, so the floor's probe
// need not report it.
double Median(Driver& driver, const QString& probe, const QStringList& arguments, const QString& key,
              QList<double>* longest = nullptr) {
    QList<double> values;
    for (int run = 0; run < kRuns; ++run) {
        const Report report = driver.Run(probe, arguments);
        values.append(report[key]);
        if (longest) {
            longest->append(report["longest_ms"]);
        }
    }
    return Percentile(values, 0.5);
}

const FigureRegistration kFigure(8, [](Driver& driver) -> QList<Row> {
    const QString photo = driver.NewFolder("photo") + "/photo.jpg";
    WritePhoto(photo);
    const QString bare = driver.NewFolder("bare-levels");
    QList<double> longest;
    const double app = Median(driver, "own-photo", {driver.ExistingProfile(), photo}, "ms", &longest);
    const double floor = Median(driver, "bare-photo-levels", {photo, bare}, "ms");
    // The worst of all the runs, not their median: one long stall in a single run decides the row.
    // The list holds kRuns entries here, so there is an element to dereference.
    const double stall = *std::ranges::max_element(longest);
    const double frame = FrameLoop::kFrameTime.count() * 1000;
    const QString size = QString("%1 x %2").arg(kPhoto.width()).arg(kPhoto.height());
    return {
        Row{.figure = "Setting a " + size + " photo as an own symbol's picture",
            .value = app,
            .floor = floor,
            .unit = "ms",
            .limit = 1.3,
            .goal = "at most 1.3 x a bare program that does the same with QImage",
            .note = QString("a JPEG file of %1 (%2 KiB) handed over as its bytes, in an app at its home menu, until "
                            "the callback that the five levels are written as JPEG files of quality 100, laid on "
                            "white; median of %3 fresh processes. The floor decodes the same file with QImage, "
                            "scales it smoothly to 1000, 700, 400, 150 and 50 pixels, each from the one before, and "
                            "writes each as a JPEG of quality 100, in a program that links only Qt.")
                        .arg(size)
                        .arg(QFile(photo).size() / 1024)
                        .arg(kRuns)},
        Row{.figure = "Longest frame while a photo is set as a picture",
            .value = stall / frame,
            .unit = "frames",
            .limit = 3,
            .goal = "at most 3 frames of the frame loop",
            .note = QString("the longest gap between two frames drawn during the same runs, a frame asked for as "
                            "soon as the last is shown: %1 ms, against %2 ms a frame")
                        .arg(stall, 0, 'f', 1)
                        .arg(frame, 0, 'f', 1)},
    };
});

}  // namespace
}  // namespace ovra::bench
