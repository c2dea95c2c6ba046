#pragma once

#include "imaging/editor/ImageEditor.h"

namespace ovra {

/// Writes one picture as a symbol's own, at every level of the image store that it fills, and renames the symbol
/// when a name comes with it. The picture is laid on white and stored as JPEG files; the symbol shows it everywhere
/// once they are written.
class ImageEditor::ImageSetter {
public:
    /// Starts the write. Without a symbol nothing happens and `callback` never comes; otherwise it comes once, with
    /// whether the picture was written.
    ImageSetter(const PictogramPtr& symbol, QImage texture, const std::optional<QString>& name, BoolMethod callback,
                const std::optional<QString>& orgImgPath);
};

}  // namespace ovra
