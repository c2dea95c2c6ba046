/*
 * Steps back and forth through a list of differences, with `id_` as the border between steps in
 * effect and steps undone. Pictures are deep copies on the way in and out, so drawing on the shown
 * one leaves `current_` alone.
 */
#include "imaging/painter/PainterEvents.h"

namespace ovra {

PainterEvents::PainterEvents(const QImage& picture) : current_(picture.copy()) {}

void PainterEvents::AddEvent(const QImage& picture, QRect changed) {
    // With 5 steps of which 3 are in effect, the last 2 go and the new one becomes the fourth.
    list_.resize(static_cast<std::size_t>(id_));
    // A step that changed nothing still counts, as the user took it; it holds no pixels.
    list_.push_back(PainterUndoEvent::Between(current_, picture, changed));
    if (list_.size() > kSteps) {
        list_.pop_front();
        far_ = true;
    }
    id_ = static_cast<int>(list_.size());
    current_ = picture.copy();
}

bool PainterEvents::Undo(QImage& picture) {
    if (!UndoMovesEnabled()) {
        return false;
    }
    // The last step in effect sits at `id_` - 1; Swap leaves it holding what Redo needs.
    --id_;
    list_[static_cast<std::size_t>(id_)].Swap(current_);
    picture = current_.copy();
    return true;
}

bool PainterEvents::Redo(QImage& picture) {
    if (!RedoMovesEnabled()) {
        return false;
    }
    list_[static_cast<std::size_t>(id_)].Swap(current_);
    ++id_;
    picture = current_.copy();
    return true;
}

void PainterEvents::ResetCurrent(QImage& picture) const {
    picture = current_.copy();
}

qsizetype PainterEvents::Bytes() const {
    qsizetype bytes = sizeof(*this) + current_.sizeInBytes();
    for (const PainterUndoEvent& event : list_) {
        bytes += event.Bytes();
    }
    return bytes;
}

}  // namespace ovra
