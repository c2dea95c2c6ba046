#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickView>

#include "bench/BareGrid.h"
#include "bench/Bench.h"
#include "bench/Painting.h"

// The floors: the same work as each figure's, done by a bare Qt Quick window in a program that links nothing else.
namespace ovra::bench {
namespace {

/// Until the first frame of a bare window is on the screen.
Report BareWindow(const QStringList& /*arguments*/) {
    QQuickView view(QUrl("qrc:/bench/BareWindow.qml"));
    FrameClock frames(view);
    view.show();
    WaitUntil([&] { return !frames.Swaps().isEmpty(); });
    Mark("ready");
    return {};
}

const ProbeRegistration kBareWindow("bare-window", BareWindow);

QStringList Files(const QJsonValue& page) {
    QStringList files;
    for (const QJsonValue& file : page.toArray()) {
        files.append(file.toString());
    }
    return files;
}

/// The floor: the same boards' pictures in a bare grid, in the same steps as the walk over the board's folders.
Report BareFolderTaps(const QStringList& arguments) {
    QFile list(arguments.value(0));
    if (!list.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("The list of pictures could not be read");
    }
    const QJsonObject walk = QJsonDocument::fromJson(list.readAll()).object();
    const QJsonArray pages = walk["pages"].toArray();
    const QJsonArray steps = walk["steps"].toArray();
    const int columns = arguments.value(1).toInt();
    const int rows = arguments.value(2).toInt();
    const QSizeF cell(arguments.value(3).toDouble(), arguments.value(4).toDouble());
    if (pages.size() < 2 || steps.size() < 2) {
        throw std::runtime_error("The list of pictures names no folder");
    }

    BareGrid bare;
    bare.KeepDecoded();
    PaintWatch watch(bare.Window(), bare.Frames());
    QList<double> first;
    QList<double> later;
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        watch.Arm([&] { return bare.Ready(); });
        const qint64 start = bare.Frames().Now();
        bare.Show(Files(pages[step["page"].toInt()]), columns, rows, cell);
        // The grid makes its cells as it is laid out, so a page counts once a frame was taken over after that.
        if (!WaitUntilPainted(bare.Window(), bare.Frames(), watch)) {
            throw std::runtime_error("The bare grid was not painted");
        }
        if (step["timed"].toBool()) {
            (step["first"].toBool() ? first : later).append(Ms(watch.Painted() - start));
        }
    }
    return {{"p95_ms", Percentile(first + later, 0.95)},
            {"first_p95_ms", Percentile(first, 0.95)},
            {"later_p95_ms", Percentile(later, 0.95)},
            {"median_ms", Percentile(first + later, 0.5)}};
}

const ProbeRegistration kBareFolderTaps("bare-folder-taps", BareFolderTaps);

/// The floor: a bare grid of `kScrolledEntries` pictures, a page further at each step.
Report BarePageFrames(const QStringList& arguments) {
    QStringList files;
    for (QDirIterator found(arguments.value(0), QDir::Files); found.hasNext();) {
        files.append(found.next());
    }
    std::ranges::sort(files);
    QStringList pictures;
    for (int index = 0; index < kScrolledEntries && !files.isEmpty(); ++index) {
        pictures.append(files[index % files.size()]);
    }
    const int columns = arguments.value(1).toInt();
    const int rows = arguments.value(2).toInt();
    const QSizeF cell(arguments.value(3).toDouble(), arguments.value(4).toDouble());
    BareGrid grid;
    grid.Show(pictures, columns, rows, cell);
    if (!grid.WaitUntilPainted()) {
        throw std::runtime_error("The grid was not painted");
    }
    constexpr int kBeginning = 0;
    int first = 0;
    const Ticker ticker(grid.Window());
    const double longest = LongestFrameOfSteps(
        grid.Window(), grid.Frames(),
        [&](int /*index*/) {
            first += columns * rows;
            QMetaObject::invokeMethod(&grid.Grid(), "positionViewAtIndex", Q_ARG(int, first), Q_ARG(int, kBeginning));
        },
        [&] { return grid.Ready(); });
    return {{"longest_ms", longest}};
}

const ProbeRegistration kBarePageFrames("bare-page-frames", BarePageFrames);

/// PSS of a bare grid that shows the pictures that the file names, after the same calm.
Report BareGridMemory(const QStringList& arguments) {
    QFile list(arguments.value(0));
    if (!list.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("The list of pictures could not be read");
    }
    QStringList lines = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList size = lines.takeFirst().split(' ');
    BareGrid grid;
    grid.Show(lines, size.value(0).toInt(), size.value(1).toInt(),
              QSizeF(size.value(2).toDouble(), size.value(3).toDouble()));
    if (!grid.WaitUntilPainted()) {
        throw std::runtime_error("The bare grid was not painted");
    }
    Calm(kCalmBeforeMemory);
    return {{"pss", PssMiB()}, {"rss", RssMiB()}};
}

const ProbeRegistration kBareGridMemory("bare-grid-memory", BareGridMemory);

}  // namespace
}  // namespace ovra::bench
