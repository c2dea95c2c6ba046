#pragma once

#include <QImage>
#include <QList>

#include "data/images/ImageSize.h"
#include "platform/AtomicFile.h"

namespace ovra {

/// Writes one own picture as a JPEG file for each level that it fills. Made on the frame thread, run on any.
class PictureLevels {
public:
    struct Result {
        /// The lengths of the files, ascending. Empty when the picture could not be written.
        QList<int> newSizes;
        /// Whether, and why, a file could not be written.
        WriteResult written;
    };

    PictureLevels(const QString& name, QImage texture, QString orgImgPath);

    /// The picture that had this name stays whole unless every level could be written.
    [[nodiscard]] Result Write();

private:
    struct Level {
        ImageSize size;
        QByteArray bytes;
    };

    [[nodiscard]] QList<Level> EncodeLevels();
    [[nodiscard]] QByteArray EncodeUnscaled();
    [[nodiscard]] WriteResult Stage(const QList<Level>& levels) const;
    [[nodiscard]] WriteResult Commit(const QList<Level>& levels) const;
    [[nodiscard]] QString PathOf(ImageSize size) const;
    [[nodiscard]] QString StagedPathOf(ImageSize size) const;

    QStringList paths_;
    QImage texture_;
    QString orgImgPath_;
    bool originalTaken_ = false;
};

}  // namespace ovra
