#pragma once

#include "ui/controls/Stage.h"

namespace ovra {

/// The cursor on the screen, with the ring that fills while the user dwells.
class Marker {
public:
    Marker() : item_(Stage::Show(Layer::Pointer, "Ovra/Access/pointer/PointerMarker.qml")) {}

    void MoveTo(QPointF point) const { item_->setPosition(point); }
    /// From 0 to 1.
    void SelectAmount(double progress) const { item_->setProperty("progress", progress); }

private:
    StageItem item_;
};

}  // namespace ovra
