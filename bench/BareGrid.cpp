#include "bench/BareGrid.h"

#include <QUrl>

#include "bench/Bench.h"
#include "ui/controls/ControlTree.h"

namespace ovra::bench {
namespace {

/// Until the first frame of a bare window is on the screen.
Report BareWindow(const QStringList& /*arguments*/) {
    QQuickView view(QUrl("qrc:/bench/BareWindow.qml"));
    FrameClock frames(view);
    view.show();
    AppRun::WaitUntil([&] { return !frames.Swaps().isEmpty(); });
    Mark("ready");
    return {};
}

const ProbeRegistration kBareWindow("bare-window", BareWindow);

}  // namespace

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
    const QList<QQuickItem*> items = VisibleItems(view_.rootObject());
    return std::ranges::none_of(items, [](const QQuickItem* item) {
        constexpr int kLoading = 2;
        return item->inherits("QQuickImage") && item->property("status").toInt() == kLoading;
    });
}

bool BareGrid::WaitUntilPainted(Seconds limit) {
    // The cells are made as the grid is laid out, just before a frame.
    const auto nextFrame = [&] {
        const qint64 now = frames_.Now();
        view_.update();
        return AppRun::WaitUntil([&] { return frames_.FramesSince(now) > 0; }, limit);
    };
    return nextFrame() && AppRun::WaitUntil([&] { return Ready(); }, limit) && nextFrame();
}

}  // namespace ovra::bench
