#include "imaging/editor/ImageSetter.h"

#include "data/images/OwnPictures.h"

namespace ovra {

ImageEditor::ImageSetter::ImageSetter(const PictogramPtr& symbol, QImage texture, const std::optional<QString>& name,
                                      BoolMethod callback, const std::optional<QString>& orgImgPath) {
    if (!symbol) {
        return;
    }
    if (name) {
        symbol->SetName(*name);
    }
    // The files are written even when the editor goes meanwhile; only the answer goes with it.
    OwnPictures::Write(ImageEditor::Instance(), *symbol, std::move(texture), std::move(callback),
                       orgImgPath.value_or(QString()));
}

}  // namespace ovra
