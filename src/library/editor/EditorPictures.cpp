/*
 * Connects the camera and the gallery with the code that writes a symbol's picture, and reports
 * that there is no separate composer here.
 */
#include "library/editor/EditorPictures.h"

#include "data/images/ImageEditor.h"
#include "framework/Native.h"
#include "ui/dialogs/Information.h"

namespace ovra::editorpictures {
namespace {

// The symbol is dereferenced when the picture arrives, so it must not be null. A null picture ends
// in the message, and done is not called.
Texture2DMethod SetPicture(const QObject* owner, const PictogramPtr& symbol, BoolMethod done) {
    return [owner, symbol, done = std::move(done)](const QImage& picture) {
        if (picture.isNull()) {
            Information::Create("Informacja"_pl, "Nie udało się pobrać obrazka."_pl);
            return;
        }
        ImageEditor::SetImage(owner, *symbol, picture, done);
    };
}

}  // namespace

bool HasComposer() {
    return false;
}

// Never calls done, which fits HasComposer() returning false.
void OpenComposer(const PictogramPtr& /*symbol*/, BoolMethod /*done*/) {}

void CloseComposer() {}

void FromCamera(const QObject* owner, const PictogramPtr& symbol, BoolMethod done) {
    Native::LoadImage::FromCamera(owner, SetPicture(owner, symbol, std::move(done)));
}

void FromGallery(const QObject* owner, const PictogramPtr& symbol, BoolMethod done) {
    Native::LoadImage::FromGallery(owner, SetPicture(owner, symbol, std::move(done)));
}

}  // namespace ovra::editorpictures
