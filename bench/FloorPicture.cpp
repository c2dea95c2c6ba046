#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include "bench/Bench.h"
#include "bench/Painting.h"

// The floor of setting a photo as a symbol's picture: the same decode, scaling and writing done with QImage alone.
namespace ovra::bench {
namespace {

/// Largest first, as the store keeps them.
constexpr std::array kSides{1000, 700, 400, 150, 50};

Report BarePhotoLevels(const QStringList& arguments) {
    const QString folder = arguments.value(1);
    QElapsedTimer clock;
    clock.start();
    QFile file(arguments.value(0));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("The photo could not be read");
    }
    QImage picture = QImage::fromData(file.readAll());
    if (picture.isNull()) {
        throw std::runtime_error("The photo could not be decoded");
    }
    for (const int side : kSides) {
        picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!picture.save(QString("%1/%2.jpg").arg(folder).arg(side), "JPEG", 100)) {
            throw std::runtime_error("A level could not be written");
        }
    }
    return {{"ms", static_cast<double>(clock.nsecsElapsed()) / 1e6}};
}

const ProbeRegistration kBarePhotoLevels("bare-photo-levels", BarePhotoLevels);

}  // namespace
}  // namespace ovra::bench
