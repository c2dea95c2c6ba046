/*
 * Reads the list and logo that the export probe left in the work folder, makes each picture on a
 * thread pool and reports the time taken. Reading the list is not timed; making the folders and
 * writing the pictures is.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include "bench/Bench.h"
#include "bench/Painting.h"

// The floor of the symbol export: the same pictures decoded, laid on white under the same logo and written as JPEGs
// with QImage and QPainter alone, on every thread of the machine.
namespace ovra::bench {
namespace {

struct Work {
    QString source;
    QString target;
};

Report BareSymbolExport(const QStringList& arguments) {
    const QString work = arguments.value(0);
    const QDir out(arguments.value(1));
    QFile list(work + "/work.tsv");
    const QImage logo(work + "/logo.png");
    if (!list.open(QIODevice::ReadOnly) || logo.isNull()) {
        throw std::runtime_error("The work could not be read");
    }
    QList<Work> files;
    // The newline at the end of the list leaves an empty last piece, which has one part and is
    // skipped.
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (const QList<QByteArray> parts = line.split('\t'); parts.size() == 2) {
            files.append({QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1])});
        }
    }

    QElapsedTimer clock;
    clock.start();
    // Made before the tasks start, since saving an image does not create its folder.
    for (const Work& file : files) {
        out.mkpath(QFileInfo(file.target).path());
    }
    std::atomic<int> failed = 0;
    QThreadPool pool;
    for (const Work& file : files) {
        // The file is copied into the task; the rest is shared by reference and stays alive until
        // waitForDone returns.
        pool.start([&, file] {
            const QImage picture(file.source);
            QImage made(picture.size(), QImage::Format_RGB32);
            made.fill(Qt::white);
            QPainter painter(&made);
            painter.drawImage(0, 0, picture);
            // Bottom left corner: a logo 60 high on a picture 400 high starts at 340.
            painter.drawImage(0, made.height() - logo.height(), logo);
            painter.end();
            if (picture.isNull() || !made.save(out.filePath(file.target), "JPEG", 100)) {
                ++failed;
            }
        });
    }
    pool.waitForDone();
    if (failed > 0) {
        throw std::runtime_error(std::to_string(failed) + " pictures could not be written");
    }
    return {{"ms", Ms(clock.nsecsElapsed())}};
}

const ProbeRegistration kBareSymbolExport("bare-symbol-export", BareSymbolExport);

}  // namespace
}  // namespace ovra::bench
