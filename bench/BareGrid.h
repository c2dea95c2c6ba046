#pragma once

#include <QQuickItem>
#include <QQuickView>

#include "bench/Waiting.h"

namespace ovra::bench {

/// A 1280 x 800 window with a grid of plain pictures in Qt Quick's own items: the floor of the figures on grids.
class BareGrid {
public:
    BareGrid();

    /// Shows these picture files, a page of `columns` x `rows` at a time, in cells of that size; without one, the cells
    /// share the window.
    void Show(const QStringList& pictures, int columns = 6, int rows = 4, QSizeF cell = {});
    /// From now on the pictures of every page shown stay decoded, and showing one again finds them so.
    void KeepDecoded() { Grid().setProperty("keep", true); }
    /// Whether no picture on show is still loading.
    [[nodiscard]] bool Ready() const;
    /// Waits until the pictures are there and a frame has shown them.
    bool WaitUntilPainted(Seconds limit = Seconds{30});

    [[nodiscard]] QQuickView& Window() { return view_; }
    /// The GridView.
    [[nodiscard]] QQuickItem& Grid() { return *view_.rootObject()->findChild<QQuickItem*>("grid"); }
    [[nodiscard]] FrameClock& Frames() { return frames_; }

private:
    QQuickView view_;
    FrameClock frames_{view_};
};

}  // namespace ovra::bench
