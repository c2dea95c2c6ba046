/*
 * Colours pictures as they are added and recolours the kept ones later, through weak pointers in a
 * list that all instances share. Without an instance a picture is kept but not coloured.
 */
#include "ui/colours/SkinController.h"

namespace ovra {

void SkinController::AddToList(QQuickItem* picture) {
    if (!picture) {
        return;
    }
    if (const SkinController* self = Instance()) {
        picture->setProperty("color", self->skinColor_);
        // Only a picture that declares an outline has one to switch.
        if (picture->metaObject()->indexOfProperty("outline") >= 0) {
            picture->setProperty("outline", self->turnOnOutline_);
        }
    }
    pictures_.removeIf([](const QPointer<QQuickItem>& kept) { return kept.isNull(); });
    pictures_.append(picture);
}

// Leaves skinColor_ as it is: a picture added afterwards starts with the instance's own colour.
void SkinController::ChangeColor(const QColor& color) {
    for (const QPointer<QQuickItem>& picture : pictures_) {
        if (picture) {
            picture->setProperty("color", color);
        }
    }
}

}  // namespace ovra
