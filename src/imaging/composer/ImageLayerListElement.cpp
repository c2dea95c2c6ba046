/*
 * Passes a row's buttons on to the composer, which holds the order of the layers and the
 * selection; the row keeps no state of its own.
 */
#include "imaging/composer/ImageLayerListElement.h"

#include "imaging/composer/ImageLayer.h"
#include "imaging/composer/PictogramComposer.h"

namespace ovra {

ImageLayerListElement::ImageLayerListElement(ImageLayer* layer) : QObject(layer) {}

ImageLayer* ImageLayerListElement::Layer() const {
    // The constructor takes only an ImageLayer as parent, which also deletes the row.
    return static_cast<ImageLayer*>(parent());
}

void ImageLayerListElement::UpAction() {
    PictogramComposer::Instance()->LayerUp(this);
}

void ImageLayerListElement::DownAction() {
    PictogramComposer::Instance()->LayerDown(this);
}

void ImageLayerListElement::Delete() {
    PictogramComposer::Instance()->DeleteLayer(this);
}

void ImageLayerListElement::Choose() {
    PictogramComposer::Instance()->TouchLayer(Layer());
}

}  // namespace ovra
