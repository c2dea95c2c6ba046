/*
 * Shows picture files in a plain QML grid and tells when they have loaded and been painted.
 */
#include "bench/BareGrid.h"

#include <functional>

#include <QUrl>

namespace ovra::bench {

BareGrid::BareGrid() {
    view_.setSource(QUrl("qrc:/bench/BareGrid.qml"));
    view_.resize(1280, 800);
    view_.show();
}

void BareGrid::Show(const QStringList& pictures, int columns, int rows, QSizeF cell) {
    QStringList urls;
    for (const QString& picture : pictures) {
        urls.append(QUrl::fromLocalFile(picture).toString());
    }
    Grid().setProperty("columns", columns);
    Grid().setProperty("rows", rows);
    Grid().setProperty("cell", cell);
    Grid().setProperty("pictures", urls);
}

bool BareGrid::Ready() const {
    // The Loading value of Qt Quick's Image status. A picture that failed has another status, so a
    // missing file does not hold up the wait.
    constexpr int kLoading = 2;
    // A std::function, since the lambda calls itself by name. A hidden item ends the search of its
    // whole branch.
    const std::function<bool(const QQuickItem*)> loading = [&](const QQuickItem* item) {
        return item->isVisible() && ((item->inherits("QQuickImage") && item->property("status").toInt() == kLoading) ||
                                     std::ranges::any_of(item->childItems(), loading));
    };
    return !loading(view_.rootObject());
}

bool BareGrid::WaitUntilPainted(Seconds limit) {
    // The cells are made as the grid is laid out, just before a frame.
    const auto nextFrame = [&] {
        const qint64 now = frames_.Now();
        view_.update();
        return WaitUntil([&] { return frames_.FramesSince(now) > 0; }, limit);
    };
    // One frame creates the cells, the next shows their loaded pictures. Each step gets the full
    // limit.
    return nextFrame() && WaitUntil([&] { return Ready(); }, limit) && nextFrame();
}

}  // namespace ovra::bench
