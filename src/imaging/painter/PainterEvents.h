#pragma once

#include <deque>

#include <QImage>

#include "imaging/painter/PainterUndoEvent.h"

namespace ovra {

/// The painter's undo history of one opening: up to 50 steps back from the picture on show. It keeps a copy of the
/// picture as the last step left it, which is what a cancelled stroke goes back to and what the next step is told
/// apart from.
class PainterEvents {
public:
    static constexpr int kSteps = 50;

    /// The opening state; nothing to undo.
    explicit PainterEvents(const QImage& picture);

    /// `picture` as it is now becomes a step; the steps that could be redone are gone. `changed` may say where it
    /// changed, so that only there is looked at; empty means anywhere.
    void AddEvent(const QImage& picture, QRect changed = {});
    /// Each puts the step's other side into `picture`; false where there is none.
    bool Undo(QImage& picture);
    bool Redo(QImage& picture);
    /// Back to the state of the current step, dropping what was drawn since.
    void ResetCurrent(QImage& picture) const;

    [[nodiscard]] bool UndoMovesEnabled() const { return id_ > 0; }
    [[nodiscard]] bool RedoMovesEnabled() const { return id_ < static_cast<int>(list_.size()); }
    /// Whether the picture differs from the opening one, as far as the history can tell: undoing to the opening
    /// state is no change, unless older steps had to be dropped.
    [[nodiscard]] bool AreThereAnyMoves() const { return far_ || UndoMovesEnabled(); }
    /// What the history holds in memory, its copy of the picture included.
    [[nodiscard]] qsizetype Bytes() const;

private:
    /// The picture as the current step left it.
    QImage current_;
    /// Oldest first; the first `id_` are in effect.
    std::deque<PainterUndoEvent> list_;
    int id_ = 0;
    bool far_ = false;
};

}  // namespace ovra
