#include "data/images/PictureLevels.h"

#include <filesystem>

#include <QBuffer>
#include <QFile>

#include "data/images/ImageUtility.h"
#include "data/packages/PackageKeys.h"
#include "framework/pictures/Blending.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

constexpr int kJpegQuality = 100;

QByteArray ToJpeg(const QImage& picture) {
    QBuffer buffer;
    return picture.save(&buffer, "jpeg", kJpegQuality) ? buffer.data() : QByteArray();
}

/// A package names its files by paths of the sender's choosing: only what was unpacked may be taken, and only a
/// JPEG, as the store's names promise.
std::optional<QByteArray> ReadOriginal(const QString& path) {
    if (path.isEmpty() || !IsInside(Profile::DataPath(package::kImportFolder), path)) {
        return std::nullopt;
    }
    auto bytes = IO::BytesFromFile(path);
    if (!bytes || !bytes->startsWith("\xFF\xD8\xFF")) {
        return std::nullopt;
    }
    return bytes;
}

QImage FitInto(const QImage& picture, int side) {
    const QSize size = picture.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

PictureLevels::PictureLevels(const QString& name, QImage texture, QString orgImgPath)
    : texture_(std::move(texture)), orgImgPath_(std::move(orgImgPath)) {
    for (const ImageSize size : kImageSizes) {
        paths_.append(ImageUtility::GetCustomImagePath(name, size));
    }
}

PictureLevels::Result PictureLevels::Write() {
    if (texture_.isNull()) {
        return {};
    }
    const QList<Level> levels = EncodeLevels();
    texture_ = {};

    Result result{.written = Stage(levels)};
    if (result.written) {
        result.written = Commit(levels);
    }
    if (!result.written) {
        for (const Level& level : levels) {
            QFile::remove(StagedPathOf(level.size));
        }
        return result;
    }

    if (originalTaken_ && !paths_.contains(orgImgPath_)) {
        QFile::remove(orgImgPath_);
    }
    for (const Level& level : levels) {
        result.newSizes.append(static_cast<int>(level.bytes.size()));
    }
    std::ranges::sort(result.newSizes);
    return result;
}

QList<PictureLevels::Level> PictureLevels::EncodeLevels() {
    // A photo has no transparency to lay on white, and going over its pixels would cost more than scaling them.
    texture_ = texture_.hasAlphaChannel() ? AlphaToColor(std::move(texture_), Qt::white) : std::move(texture_);
    texture_.convertTo(QImage::Format_RGB32);
    const int longestSide = std::max(texture_.width(), texture_.height());

    // Largest first: each level is scaled from the one before it, which is much quicker than from a large photo.
    QList<Level> levels;
    for (auto size = kImageSizes.rbegin(); size != kImageSizes.rend(); ++size) {
        const int side = PixelsOf(*size);
        const bool isSmallest = *size == kImageSizes.front();
        if (side == longestSide && !isSmallest) {
            levels.append({*size, EncodeUnscaled()});
        } else if (side < longestSide || isSmallest) {
            texture_ = FitInto(texture_, side);
            levels.append({*size, ToJpeg(texture_)});
        }
    }
    return levels;
}

QByteArray PictureLevels::EncodeUnscaled() {
    // The original loses no quality to another encoding.
    const auto original = ReadOriginal(orgImgPath_);
    originalTaken_ = original && !original->isEmpty();
    return originalTaken_ ? *original : ToJpeg(texture_);
}

WriteResult PictureLevels::Stage(const QList<Level>& levels) const {
    for (const Level& level : levels) {
        if (level.bytes.isEmpty()) {
            return WriteFailure(PathOf(level.size), "it cannot be encoded");
        }
        if (WriteResult written = WriteAtomically(StagedPathOf(level.size), level.bytes); !written) {
            // The user knows the picture by the name that it is about to take.
            written.path = PathOf(level.size);
            return written;
        }
    }
    return {};
}

WriteResult PictureLevels::Commit(const QList<Level>& levels) const {
    // The smallest level comes last, and only with it does a new picture count as existing.
    for (const Level& level : levels) {
        std::error_code error;
        std::filesystem::rename(QFile(StagedPathOf(level.size)).filesystemFileName(),
                                QFile(PathOf(level.size)).filesystemFileName(), error);
        if (error) {
            return WriteFailure(PathOf(level.size), QString::fromStdString(error.message()), FaultOf(error.value()));
        }
    }
    // What an earlier, larger picture left would be preferred to the new one.
    for (const ImageSize size : kImageSizes) {
        if (size > levels.first().size) {
            QFile::remove(PathOf(size));
        }
    }
    return {};
}

QString PictureLevels::PathOf(ImageSize size) const {
    return paths_.at(static_cast<qsizetype>(size));
}

QString PictureLevels::StagedPathOf(ImageSize size) const {
    return PathOf(size) + ".new";
}

}  // namespace ovra
