/*
 * Reads the layers of a word's picture and draws them as PNG files in several sizes. The
 * constructor loads the SVG data and derives a name from it; Write then takes a file of that name
 * as up to date and draws only what is missing. A change to the drawing code or the PNG quality
 * leaves the name alone, so existing files are not redrawn.
 */
#include "service/vocabulary/Picture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>

namespace ovra::vocabulary {
namespace {

// The side of the square in which layers are placed, whatever the size in pixels.
constexpr qreal kSquare = 72;
constexpr qsizetype kDigestLength = 8;
/// For PNG this is the effort of compression; more takes much longer and gains little on flat colours.
constexpr int kPngQuality = 60;

}  // namespace

Picture::Picture(const Word& word, const PictureFolders& folders) {
    static const QRegularExpression form(R"(^([\w-]+)(?:@(-?[\d.]+),(-?[\d.]+),([\d.]+)(?:,(mirror|-?\d+))?)?$)");
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(word.picture.toUtf8());

    // A layer is a source name, optionally with "@x,y,side" and then "mirror" or degrees:
    // "house@36,36,30,mirror" puts house.svg, flipped, into the lower right. Without "@" it fills
    // the square. A name without lower-case letters is sought in the openmoji folder. Empty parts
    // do not match, so an empty picture or a double space is an error.
    for (const QString& text : word.picture.split(u' ')) {
        const auto match = form.match(text);
        const QString source = match.captured(1);
        QFile file((source == source.toUpper() ? folders.openmoji : folders.drawings) + u'/' + source + ".svg");
        if (!match.hasMatch() || !file.open(QIODevice::ReadOnly)) {
            throw SourceError(word.place, QString("the picture \"%1\" is missing").arg(text));
        }
        const qreal side = match.hasCaptured(4) ? match.captured(4).toDouble() : kSquare;
        layers_.append({file.readAll(), QRectF(match.captured(2).toDouble(), match.captured(3).toDouble(), side, side),
                        match.captured(5) == "mirror", match.captured(5).toInt()});
        // Hashing the contents as well as the placement text gives a new name when either changes.
        digest.addData(layers_.last().svg);
    }
    name_ = QString("P%1_%2").arg(word.id).arg(QString::fromLatin1(digest.result().toHex().first(kDigestLength)));
}

bool Picture::Write(const QString& imagesFolder) const {
    for (const int level : kLevels) {
        QSaveFile file(Path(imagesFolder, level));
        if (QFile::exists(file.fileName())) {
            continue;
        }
        QImage image(level, level, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (const Layer& layer : layers_) {
            QSvgRenderer svg(layer.svg);
            if (!svg.isValid()) {
                return false;
            }
            QPainter painter(&image);
            painter.scale(level / kSquare, level / kSquare);
            // Moving the origin to the layer's centre makes it flip and turn in place. At level
            // 150, a layer of side 30 at 36,36 has its centre at 51 × 150 / 72 = 106.25 pixels.
            painter.translate(layer.place.center());
            painter.scale(layer.mirrored ? -1 : 1, 1);
            painter.rotate(layer.degrees);
            svg.render(&painter, layer.place.translated(-layer.place.center()));
        }
        // The file appears only on commit, so an interrupted run leaves no partial picture for the
        // next one to skip.
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG", kPngQuality) || !file.flush() ||
            !file.commit()) {
            return false;
        }
    }
    return true;
}

QString Picture::Path(const QString& imagesFolder, int level) const {
    return imagesFolder + u'/' + QString::number(level) + u'/' + name_ + ".png";
}

}  // namespace ovra::vocabulary
