/*
 * Runs the crop tool as one shared instance: opening stores the receiver's callback and passes the
 * picture on, PlaceFrame lays the frame over it once area and picture have sizes, and accepting
 * hands the result to that callback.
 */
#include "imaging/crop/PictogramCrop.h"

#include "ui/shell/View_LeftMenu.h"

namespace ovra {

PictogramCrop::PictogramCrop() : item_(this, Layer::Panel, "Ovra/Imaging/crop/CropScreen.qml") {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [] { Close(); });
    connect(this, &Sheet::fitted, this, [this] { PlaceFrame(false); });
}

void PictogramCrop::Open(const QImage& texture, Texture2DMethod callback) {
    PictogramCrop& self = *Instance();
    self.callback_ = std::move(callback);
    self.OpenSelf(texture, true);
}

void PictogramCrop::Open(int width, int height, Texture2DMethod callback) {
    PictogramCrop& self = *Instance();
    self.callback_ = std::move(callback);
    self.OpenSelf(width, height);
}

void PictogramCrop::Close() {
    if (PictogramCrop* self = Instance()) {
        self->item_.Hide();
        self->Hide();
        self->frame_.Close();
        self->callback_ = {};
        Clear();
    }
}

void PictogramCrop::Clear() {
    if (PictogramCrop* self = Instance()) {
        self->ClearTexture();
    }
}

void PictogramCrop::Accept() {
    if (Texture().isNull()) {
        return;
    }
    // An unused frame passes the picture on at its own size, while a cut is rendered anew at
    // kCutHeight.
    Next(frame_.Used() ? frame_.Cut(Texture(), pictureRect_) : Texture());
}

void PictogramCrop::OnRun() {
    item_.Show();
    PlaceFrame(true);
}

void PictogramCrop::Next(const QImage& texture) {
    // The receiver owns what it gets, and this tool lets its own picture go.
    const QImage copy = texture.convertToFormat(QImage::Format_ARGB32);
    // Taken out before anything closes and called last, so that a receiver that opens the tool
    // again from its callback does not lose its new callback or picture to this clean-up.
    const Texture2DMethod callback = std::exchange(callback_, {});
    item_.Hide();
    Hide();
    frame_.Close();
    ClearTexture();
    if (callback) {
        callback(copy);
    }
}

void PictogramCrop::PlaceFrame(bool anew) {
    const QSizeF area = AreaSize();
    const QSizeF shown = FittedSize();
    if (area.isEmpty() || shown.isEmpty()) {
        return;
    }
    // A picture shown at 800 by 400 in an area of 800 by 600 starts at (0, 100).
    pictureRect_ = QRectF(QPointF((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2), shown);
    // A new size of the window keeps a frame that the user has drawn.
    if (anew || !frame_.Used()) {
        // Comes before Select, which divides by the area stored here.
        frame_.InitValues(area);
        frame_.Select(shown);
    } else {
        frame_.Measure(area);
    }
    emit pictureRectChanged();
}

}  // namespace ovra
