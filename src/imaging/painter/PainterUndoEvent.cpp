/*
 * Stores one step as compressed square tiles of the side not on show. Between collects them from
 * the picture before the change, and Swap exchanges them with the shown picture, so the same event
 * serves undo and redo in turn. Pixels are handled as raw rows of four bytes each, so pictures
 * have to be in a 32-bit format.
 */
#include "imaging/painter/PainterUndoEvent.h"

#include <cstring>

namespace ovra {
namespace {

/// Small enough that a stroke touches few of them, large enough that their bookkeeping is small.
constexpr int kTileSide = 64;
/// Fastest: a drawing's tiles are mostly one colour and shrink well anyway.
constexpr int kCompression = 1;

// Tiles sit on a fixed grid and may stick out of the area: one from 70 to 130 gets tiles at 64 and
// 128. Visitors have to clip them to the picture before touching pixels.
template <typename Visit>
void ForEachTile(QRect area, Visit visit) {
    const int left = area.left() / kTileSide * kTileSide;
    const int top = area.top() / kTileSide * kTileSide;
    for (int y = top; y <= area.bottom(); y += kTileSide) {
        for (int x = left; x <= area.right(); x += kTileSide) {
            visit(QRect(x, y, kTileSide, kTileSide));
        }
    }
}

bool Differs(const QImage& a, const QImage& b, QRect rect) {
    const auto bytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (std::memcmp(a.constScanLine(y) + rect.left() * sizeof(QRgb),
                        b.constScanLine(y) + rect.left() * sizeof(QRgb), bytes) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

PainterUndoEvent PainterUndoEvent::Between(const QImage& before, const QImage& after, QRect within) {
    PainterUndoEvent event;
    // Tiles of different sizes cannot be compared, so the whole old picture is kept and `within`
    // is not looked at. A valid `size_` marks such a step.
    if (before.size() != after.size()) {
        event.size_ = before.size();
        ForEachTile(before.rect(), [&](QRect tile) { event.tiles_.push_back(Take(before, tile & before.rect())); });
        return event;
    }
    const QRect area = within.isEmpty() ? before.rect() : within & before.rect();
    ForEachTile(area, [&](QRect tile) {
        tile &= before.rect();
        if (Differs(before, after, tile)) {
            event.tiles_.push_back(Take(before, tile));
        }
    });
    return event;
}

void PainterUndoEvent::Swap(QImage& shown) {
    std::vector<Tile> other;
    // Undoing a change from 800x600 to 400x300 stores the small picture whole, leaves 400x300 in
    // `size_` and makes the shown one 800x600 again.
    if (size_.isValid() && size_ != shown.size()) {
        ForEachTile(shown.rect(), [&](QRect tile) { other.push_back(Take(shown, tile & shown.rect())); });
        const QSize held = std::exchange(size_, shown.size());
        // The new image starts uninitialized; the stored tiles cover it completely.
        shown = QImage(held, shown.format());
    } else {
        // The shown pixels have to be taken before Put overwrites them, or the way back would be
        // lost.
        for (const Tile& tile : tiles_) {
            other.push_back(Take(shown, tile.rect));
        }
    }
    for (const Tile& tile : tiles_) {
        Put(tile, shown);
    }
    tiles_ = std::move(other);
}

qsizetype PainterUndoEvent::Bytes() const {
    qsizetype bytes = sizeof(*this) + static_cast<qsizetype>(tiles_.capacity() * sizeof(Tile));
    for (const Tile& tile : tiles_) {
        bytes += tile.pixels.capacity();
    }
    return bytes;
}

PainterUndoEvent::Tile PainterUndoEvent::Take(const QImage& picture, QRect rect) {
    // Rows are packed without the padding a scan line may have; Put relies on the same layout.
    QByteArray raw(static_cast<qsizetype>(rect.width()) * rect.height() * static_cast<qsizetype>(sizeof(QRgb)),
                   Qt::Uninitialized);
    const auto row = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    for (int y = 0; y < rect.height(); ++y) {
        std::memcpy(raw.data() + y * row, picture.constScanLine(rect.top() + y) + rect.left() * sizeof(QRgb), row);
    }
    QByteArray packed = qCompress(raw, kCompression);
    // Drops spare capacity, which Bytes would count too.
    packed.squeeze();
    return {rect, std::move(packed)};
}

void PainterUndoEvent::Put(const Tile& tile, QImage& picture) {
    const QByteArray raw = qUncompress(tile.pixels);
    const auto row = static_cast<std::size_t>(tile.rect.width()) * sizeof(QRgb);
    for (int y = 0; y < tile.rect.height(); ++y) {
        std::memcpy(picture.scanLine(tile.rect.top() + y) + tile.rect.left() * sizeof(QRgb), raw.constData() + y * row,
                    row);
    }
}

}  // namespace ovra
