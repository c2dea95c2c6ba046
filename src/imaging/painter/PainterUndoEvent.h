#pragma once

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QRect>

namespace ovra {

/// One step of the painter's history: the pieces of the picture that the step changed, as they are on the side of the
/// step that is not on show, compressed. Undoing or redoing swaps them with what is on show, so a step holds one side
/// only, and a stroke across a white picture holds a few kilobytes.
class PainterUndoEvent {
public:
    /// The pieces of `before` that differ from `after` within `within` (an empty rectangle is the whole picture).
    /// Pictures of different sizes make a step that holds the whole of `before`.
    [[nodiscard]] static PainterUndoEvent Between(const QImage& before, const QImage& after, QRect within = {});

    /// Puts the side that this step holds into `shown` and keeps the side that was there.
    void Swap(QImage& shown);

    /// Nothing differed.
    [[nodiscard]] bool IsEmpty() const { return tiles_.empty() && size_ == QSize(); }
    [[nodiscard]] qsizetype Bytes() const;

private:
    struct Tile {
        QRect rect;
        QByteArray pixels;
    };

    static Tile Take(const QImage& picture, QRect rect);
    static void Put(const Tile& tile, QImage& picture);

    /// The held side's size, where it differs from the one on show.
    QSize size_;
    std::vector<Tile> tiles_;
};

}  // namespace ovra
