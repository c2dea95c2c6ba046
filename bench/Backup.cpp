/*
 * Measures how long the application takes to make and to restore a backup, against tar packing and
 * unpacking the same data. One probe fills a profile with generated pictures and recordings; two
 * more each start the application on that profile and time a single request through Timed. The
 * figure at the end runs the filling once, then alternates application and tar for several rounds
 * and turns the medians into rows. A restore needs the backup made earlier in the same round, and
 * the backup folder is emptied only after it.
 */
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/Painting.h"
#include "data/Data.h"
#include "data/images/ImageSize.h"
#include "data/symbols/SymbolIds.h"
#include "platform/Profile.h"
#include "web/backups/Backups.h"

namespace ovra::bench {
namespace {

constexpr int kOwnSymbols = 1000;
constexpr int kRecordings = 200;
/// Fresh processes for each side; the median is taken.
constexpr int kRuns = 3;
constexpr Seconds kSettle{2};
// Bounds the wait inside Timed and, in the figure, also the whole life of the child process, its
// start included.
constexpr Seconds kLimit{600};

/// A picture of its own for each symbol, as a drawing or a photo would be: gradients, edges and some fine detail.
QImage Drawing(int number) {
    QImage picture(1000, 1000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient ground({0, 0}, {1000, 1000});
    // QColor takes hues below 360, hence the remainders: number 10 gives 470 % 360 = 110 here and
    // 890 % 360 = 170 for the other end.
    ground.setColorAt(0, QColor::fromHsv((number * 47) % 360, 90, 240));
    ground.setColorAt(1, QColor::fromHsv((number * 89) % 360, 140, 160));
    painter.fillRect(picture.rect(), ground);
    for (int i = 0; i < 40; ++i) {
        // Colours, place and size of an ellipse all follow from this seed, so a number gives the
        // same drawing in every run. Number 2 with i = 3 gives 262 + 23757 = 24019: pen hue 259,
        // centre (19, 6), radii 49 and 59.
        const int seed = number * 131 + i * 7919;
        painter.setPen(QPen(QColor::fromHsv(seed % 360, 180, 120), 4 + i % 12));
        painter.setBrush(QColor::fromHsv((seed / 7) % 360, 120, 220));
        painter.drawEllipse(QPoint(seed % 1000, (seed / 3) % 1000), 30 + seed % 150, 20 + seed % 110);
    }
    // The painter must be done with the picture before its pixels are changed directly through
    // scanLine.
    painter.end();
    for (int y = number % 4; y < picture.height(); y += 4) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = (y + number) % 5; x < picture.width(); x += 5) {
            // Flips the low three bits of red, green and blue, so a channel moves by at most 7,
            // and leaves the top byte alone. With every fourth row and every fifth pixel in it,
            // 250 x 200 = 50,000 of the million pixels change.
            line[x] ^= 0x00070707;
        }
    }
    return picture;
}

/// Three seconds of 16 kHz mono speech-like sound: a voice's partials that wander, and breath.
QByteArray Recording(int number) {
    constexpr int kRate = 16000;
    constexpr int kSamples = 3 * kRate;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    // WAV fields are little-endian, while QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 + 96,000 = 96,036 for a file of 96,044
    // bytes.
    out << quint32(36 + kSamples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, PCM, one channel, 16,000 samples and 32,000 bytes a second,
    // 2 bytes a sample, 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(kSamples * 2);
    quint32 noise = 2166136261U + number;
    for (int i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Wanders between 80 and 140 Hz; the remainder gives seven different speeds of wandering.
        const double pitch = 110 + 30 * std::sin(t * (1.3 + number % 7));
        double sample = 0;
        for (int partial = 1; partial <= 6; ++partial) {
            sample += std::sin(2 * M_PI * pitch * partial * t) / partial;
        }
        // Unsigned arithmetic wraps by definition, so the sequence repeats exactly for a given
        // number. The top 12 bits less 2048 add noise from -2048 to 2047.
        noise = noise * 1664525U + 1013904223U;
        sample = 6000 * sample * (0.5 + 0.5 * std::sin(t * 9)) + static_cast<int>(noise >> 20) - 2048;
        // Six partials sum to at most 2.45, so a sample stays below about 14,700 + 2,048; the
        // clamp keeps the cast in range if those factors are raised.
        out << static_cast<qint16>(std::clamp(sample, -32767.0, 32767.0));
    }
    return wav;
}

/// An existing profile with own symbols whose pictures lie at all levels, and recordings.
Report Prepare(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    const QDir data(Profile::Paths().data);
    for (int number = 0; number < kOwnSymbols; ++number) {
        // The symbol comes first because its id names the picture files.
        const int id = Data::AddPictogram(kRootSymbol);
        const QImage drawing = Drawing(number);
        QList<int> sizes;
        for (const ImageSize size : kImageSizes) {
            const int pixels = PixelsOf(size);
            data.mkpath("CustomImages/" + FolderOf(size));
            const QString file = data.filePath(QString("CustomImages/%1/%2.jpg").arg(FolderOf(size)).arg(id));
            if (!drawing.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .save(file, "JPEG", 100)) {
                throw std::runtime_error("A picture could not be written");
            }
            sizes.append(pixels);
        }
        // The symbol is pointed at its files only once every size has been written; a failed write
        // throws before this.
        const PictogramPtr symbol = Data::GetPictogram(id);
        symbol->SetName(QString("własny %1").arg(number));
        symbol->image = QString("%1.jpg").arg(id);
        symbol->imagesizes = sizes;
    }
    // Saved once for all symbols, after the loop, rather than once for each.
    Data::Save();
    data.mkpath("Audios");
    for (int number = 0; number < kRecordings; ++number) {
        QFile file(data.filePath(QString("Audios/nagranie%1.wav").arg(number)));
        if (!file.open(QIODevice::WriteOnly) || file.write(Recording(number)) < 0) {
            throw std::runtime_error("A recording could not be written");
        }
    }
    // Keeps the application up a little longer after the last write, before its destructor makes
    // it quit.
    WaitFor(kSettle);
    return {};
}

const ProbeRegistration kPrepare("backup-prepare", Prepare);

/// From the request until the callback, with a frame asked for as soon as the last is shown.
Report Timed(AppRun& app, const std::function<void(const std::function<void(bool)>&)>& start) {
    WaitFor(kSettle);
    // Lives until the function returns, so frames are asked for all through the work. Without
    // that, a still window would leave long gaps between frames that say nothing about the backup.
    const Ticker ticker(app.Window());
    app.WaitForNextFrame();
    // Empty until the callback has run, which tells a missing answer from a reported failure; both
    // throw below.
    std::optional<bool> done;
    const qint64 from = app.Frames().Now();
    start([&](bool success) { done = success; });
    if (!WaitUntil([&] { return done.has_value(); }, kLimit) || !*done) {
        throw std::runtime_error("It did not succeed");
    }
    const qint64 to = app.Frames().Now();
    return {{"ms", Ms(to - from)}, {"longest_ms", app.Frames().LongestFrameMs(from, to)}};
}

Report MakeBackup(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    return Timed(app, [](const auto& done) { Backups::Instance()->CreateNew(done); });
}

const ProbeRegistration kMakeBackup("backup-make", MakeBackup);

/// The newest backup; the restart that follows a restore in the app is not counted.
Report RestoreBackup(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    // Looked up before the clock starts, so listing the backups is not timed. The profile must
    // already hold one, which the figure ensures by running backup-make first.
    const QString backup = Backups::Instance()->List().value(0).path;
    Report report = Timed(app, [&](const auto& done) { Backups::Instance()->Load(backup, done); });
    report["bytes"] = static_cast<double>(QFileInfo(backup).size());
    return report;
}

const ProbeRegistration kRestoreBackup("backup-restore", RestoreBackup);

/// Milliseconds of a program run to its end.
double RunTimed(const QString& program, const QStringList& arguments) {
    QElapsedTimer took;
    took.start();
    // The result is also non-zero when the program cannot be started or crashes, so no time is
    // returned for a run that did not finish properly. Starting the process is part of the time.
    if (QProcess::execute(program, arguments) != 0) {
        throw std::runtime_error(program.toStdString() + " failed");
    }
    return static_cast<double>(took.nsecsElapsed()) / 1e6;
}

/// Of the files below those parts of the folder.
double SizeMiB(const QString& folder, const QStringList& parts) {
    qint64 bytes = 0;
    for (const QString& part : parts) {
        const QFileInfo entry(QDir(folder).filePath(part));
        if (entry.isFile()) {
            bytes += entry.size();
        }
        // A part that is a plain file was counted above and yields nothing here; a folder is
        // walked to its full depth, hidden files included.
        for (QDirIterator walk(entry.filePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             walk.hasNext();) {
            bytes += walk.nextFileInfo().size();
        }
    }
    return static_cast<double>(bytes) / (1 << 20);
}

double Median(QList<double> values) {
    // With three runs the place is ceil(0.5 x 3) - 1 = 1, the middle value once sorted. An even
    // count gives the lower of the two middle values, not their mean.
    return Percentile(std::move(values), 0.5);
}

const FigureRegistration kFigure(11, [](Driver& driver) -> QList<Row> {
    const QString profile = driver.ExistingProfile();
    driver.Run("backup-prepare", {profile}, Seconds{1800});
    const QString data = ProfilePaths::Under(profile).data;
    QStringList parts = Backups::Parts();
    // tar exits with an error when a named part does not exist, and RunTimed would then throw.
    parts.removeIf([&](const QString& part) { return !QFileInfo::exists(QDir(data).filePath(part)); });
    const QString tarball = driver.NewFolder("tar") + "/data.tar.gz";
    const QString unpacked = driver.NewFolder("untar");

    QList<double> made;
    QList<double> restored;
    QList<double> tarred;
    QList<double> untarred;
    double longest = 0;
    double bytes = 0;
    // In turn, so that the disk's cache and the machine's load fall alike on both sides.
    for (int run = 0; run < kRuns; ++run) {
        const Report backup = driver.Run("backup-make", {profile}, kLimit);
        made.append(backup["ms"]);
        // With -C the parts are stored relative to the data folder, so they unpack straight into
        // the empty one. Each round overwrites the same archive.
        tarred.append(RunTimed("tar", QStringList{"czf", tarball, "-C", data} + parts));
        const Report restore = driver.Run("backup-restore", {profile}, kLimit);
        restored.append(restore["ms"]);
        bytes = restore["bytes"];
        // Emptied outside the timed call, so tar neither overwrites files from the round before
        // nor is charged for their removal.
        QDir(unpacked).removeRecursively();
        QDir().mkpath(unpacked);
        untarred.append(RunTimed("tar", {"xzf", tarball, "-C", unpacked}));
        longest = std::max({longest, backup["longest_ms"], restore["longest_ms"]});
        // One backup at a time, as the disk is shared.
        for (const QFileInfo& file : QDir(QDir(ProfilePaths::Under(profile).storage).filePath(Backups::kBackupsDirName))
                                         .entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Both branches are cast to void because the two removals are run for their effect and
            // their results dropped.
            file.isDir() ? void(QDir(file.filePath()).removeRecursively()) : void(QFile::remove(file.filePath()));
        }
    }
    QDir(unpacked).removeRecursively();
    // The frame time is in seconds and the gaps are in milliseconds. The last row divides one by
    // the other: with 20 ms a frame, a gap of 50 ms would count as 2.5 frames.
    const double frame = FrameLoop::kFrameTime.count() * 1000;
    const QString what = QString(
                             "a profile with %1 own symbols, each with a picture at all 5 levels (JPEG of quality "
                             "100, 50 to 1000 px), and %2 recordings of 3 s; %3 MiB of parts, a backup of %4 MiB")
                             .arg(kOwnSymbols)
                             .arg(kRecordings)
                             .arg(SizeMiB(data, parts), 0, 'f', 0)
                             .arg(bytes / (1 << 20), 0, 'f', 1);
    // The first two rows are judged by ratio: 1,400 ms against a floor of 1,000 ms is 1.4 and
    // meets 1.5. The last has no floor, so its value itself is compared with the limit.
    return {
        Row{.figure = "Making a backup",
            .value = Median(made),
            .floor = Median(tarred),
            .unit = "ms",
            .limit = 1.5,
            .goal = "at most 1.5 x tar czf of the same parts",
            .note = what + QString("; from the request in an app at its home menu until the backup is written, the "
                                   "median of %1 fresh processes, each followed by tar czf of the parts of the same "
                                   "data folder that the backup holds")
                               .arg(kRuns)},
        Row{.figure = "Restoring a backup",
            .value = Median(restored),
            .floor = Median(untarred),
            .unit = "ms",
            .limit = 1.5,
            .goal = "at most 1.5 x tar xzf of the same parts",
            .note = QString("the same backup, from the request until the data folder is swapped (the restart "
                            "that follows is not counted), against tar xzf of that tar file into an empty folder; "
                            "median of %1 of each")
                        .arg(kRuns)},
        Row{.figure = "Longest frame while a backup is made or restored",
            .value = longest / frame,
            .unit = "frames",
            .limit = 3,
            .goal = "at most 3 frames of the frame loop",
            .note = QString("the longest gap between two frames during the same runs, a frame asked for as soon as "
                            "the last is shown: %1 ms, against %2 ms a frame")
                        .arg(longest, 0, 'f', 1)
                        .arg(frame, 0, 'f', 1)},
    };
});

}  // namespace
}  // namespace ovra::bench
