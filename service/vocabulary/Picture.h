#pragma once

#include <QRectF>

#include "service/vocabulary/Vocabulary.h"

namespace ovra::vocabulary {

/// The sides of the five size levels, which are also the names of their folders.
inline const QList<int> kLevels{50, 150, 400, 700, 1000};

struct PictureFolders {
    QString drawings;
    QString openmoji;
};

/// A word's picture: SVG layers on a square.
class Picture {
public:
    /// Throws a `SourceError` when a layer is missing or malformed.
    Picture(const Word& word, const PictureFolders& folders);

    /// It changes with the content, so that an app fetches a changed picture again.
    [[nodiscard]] const QString& Name() const { return name_; }

    /// Draws the levels that are not in `imagesFolder` yet; false when that fails.
    [[nodiscard]] bool Write(const QString& imagesFolder) const;
    [[nodiscard]] QString Path(const QString& imagesFolder, int level) const;

private:
    struct Layer {
        QByteArray svg;
        QRectF place;
        bool mirrored = false;
        int degrees = 0;
    };

    QList<Layer> layers_;
    QString name_;
};

}  // namespace ovra::vocabulary
