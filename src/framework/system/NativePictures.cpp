/*
 * Brings pictures in from the camera and gallery, and sends them out to the album or to other
 * apps. Gallery reading and album saving do their file work on Async workers and answer on the
 * frame thread, while sharing encodes and writes inside the call. Failures travel as null images,
 * empty byte arrays or a failed WriteResult, and become a message to the user only in the last
 * step.
 */
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

#include "framework/files/IO.h"
#include "framework/pictures/Raster.h"
#include "framework/scene/Async.h"
#include "framework/scene/Notices.h"
#include "framework/system/Native.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

constexpr auto kAlbum = "OVRA";
constexpr int kJpegQuality = 90;

QImage ReadUpright(const QString& path) {
    const std::optional<QByteArray> bytes = IO::BytesFromFile(path);
    // A file that cannot be read gives a null image, which FromGallery reports as a failure.
    return bytes ? ReadRaster(*bytes) : QImage();
}

QByteArray Encode(const QImage& image, const char* format, int quality = -1) {
    QBuffer buffer;
    // A failed save gives no bytes at all, so that half-encoded output is not taken for a picture.
    return image.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

/// JPEG has no transparency, and would turn it black.
QByteArray EncodeJpeg(const QImage& image) {
    if (image.isNull()) {
        // Both callers take empty bytes for a failure, so a null picture writes no file.
        return {};
    }
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // Encode reads the image.
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return Encode(opaque, "JPEG", kJpegQuality);
}

// If "cat.png" is taken it tries "cat (2).png", then "cat (3).png", each built from the original
// path so that the numbers do not pile up. The name is only looked up, not reserved, so calls for
// one folder must not overlap.
QString FreeName(const QString& path) {
    const QFileInfo wanted(path);
    const QString extension = wanted.suffix().isEmpty() ? QString() : '.' + wanted.suffix();
    QString name = path;
    for (int number = 2; QFileInfo::exists(name); ++number) {
        name = path.chopped(extension.size()) + QString(" (%1)").arg(number) + extension;
    }
    return name;
}

WriteResult StoreInAlbum(const QImage& image, const QString& album, const QString& filename) {
    const std::optional<QString> path = JoinInside(album, filename);
    // No path means that the name would leave the album. The plain join below serves only to name
    // the file in the failure.
    if (!path) {
        return WriteFailure(JoinPath(album, filename), "the name leads out of the album");
    }
    const QString extension = QFileInfo(filename).suffix().toLower();
    // JPEG is chosen for jpg and jpeg in either case; every other name gets PNG, which keeps
    // transparency.
    const QByteArray bytes = extension == "jpg" || extension == "jpeg" ? EncodeJpeg(image) : Encode(image, "PNG");
    const QString target = FreeName(*path);
    if (bytes.isEmpty()) {
        return WriteFailure(target, "the picture cannot be encoded");
    }
    WriteResult written = WriteAtomically(target, bytes);
    // Only a file that was written completely is made shareable.
    if (written) {
        Profile::MakeShareable(target, Profile::Paths().gallery);
    }
    return written;
}

}  // namespace

void Native::LoadImage::FromCamera(const QObject* owner, Texture2DMethod callback) {
    emit Instance()->photoRequested(WhileAlive(owner, [callback = std::move(callback)](const QImage& photo) {
        // A cancelled photo comes as a null image and is logged as 0x0.
        Log::Info(QString("PICTURE FROM CAMERA %1x%2").arg(photo.width()).arg(photo.height()));
        if (callback) {
            callback(photo);
        }
    }));
}

void Native::LoadImage::FromGallery(const QObject* owner, Texture2DMethod callback) {
    // The bare owner pointer may be used in here because the WhileAlive around this callback has
    // just found the owner alive. Promptly guards it again for the time the file is being read.
    const auto picked = [owner, callback = std::move(callback)](const QStringList& paths) {
        // Choosing nothing gives a null image without a message; the toast below is for a picture
        // that was chosen but could not be read.
        if (paths.isEmpty()) {
            callback({});
            return;
        }
        const auto read = [path = paths.first()] { return ReadUpright(path); };
        Async::Promptly(owner, Async::Lane::Urgent, read, [callback](const QImage& image) {
            if (image.isNull()) {
                Notices::Instance()->ShowToast("Nie udało się wczytać obrazka."_pl);
            }
            callback(image);
        });
    };
    System().gallery->Pick(Gallery::Choice::One, WhileAlive(owner, picked));
}

void Native::LoadImage::MultiFromGallery(const QObject* owner, PathsMethod callback) {
    const auto picked = [callback = std::move(callback)](const QStringList& paths) {
        callback(!paths.isEmpty(), paths);
    };
    System().gallery->Pick(Gallery::Choice::Several, WhileAlive(owner, picked));
}

void Native::SaveImage::Texture(const QObject* owner, const QImage& texture, const QString& filename,
                                BoolMethod callback) {
    Log::Info(QString("tex saved: %1 %2").arg(texture.width()).arg(filename));
    // The job holds its own QImage. Copies share their pixels until one is changed, so the caller
    // may go on drawing without altering what is saved.
    const auto store = [texture, filename, album = JoinPath(Profile::Paths().gallery, kAlbum)] {
        return StoreInAlbum(texture, album, filename);
    };
    // Promptly runs this only while the owner lives, so the failure report depends on that as much
    // as the callback does.
    const auto told = [callback = std::move(callback)](const WriteResult& stored) {
        if (!stored) {
            IO::Report(stored);
        }
        if (callback) {
            callback(static_cast<bool>(stored));
        }
    };
    // In turn, so that two pictures of one name do not both find it free.
    Async::Promptly(owner, Async::Lane::InTurn, store, told);
}

void Native::Share::Image(const QImage& texture, const QString& message, const QString& caption,
                          const VoidMethod& callback) {
    const QString path = Profile::DataPath(ScreenshotName);
    // After a failed write the file still shows the sentence that was shared before. A picture that could not be
    // encoded is not shared as an empty file.
    const QByteArray jpeg = EncodeJpeg(texture);
    // The order matters: nothing is written without encoded bytes, and nothing is shared unless
    // the write succeeded.
    const Sharing::Outcome outcome = !jpeg.isEmpty() && IO::SaveToFile(path, jpeg)
                                         ? System().sharing->ShareImage(path, message, caption)
                                         : Sharing::Outcome::Failed;
    if (outcome == Sharing::Outcome::CopiedToClipboard) {
        Notices::Instance()->ShowToast("Obraz i tekst skopiowano do schowka"_pl);
    } else if (outcome == Sharing::Outcome::Failed) {
        Notices::Instance()->ShowToast("Nie udało się udostępnić obrazu"_pl);
    }
    if (callback) {
        callback();
    }
}

}  // namespace ovra
