#pragma once

#include <functional>

#include <QImage>
#include <QObject>
#include <QPointF>

#include "platform/Published.h"

namespace ovra {

/// The bucket fill on a worker, so that a large region does not hold up the frames. One fill runs at a time.
class FloodFill : public QObject, public Published<FloodFill> {
    Q_OBJECT

public:
    using Done = std::function<void(const QImage& filled)>;

    /// Fills a copy of `picture` from `seed`; `callback` gets it on the frame thread while `owner` lives. While a
    /// fill runs, and for a seed outside the picture, nothing happens and the callback is never called.
    static void Execute(const QObject* owner, const QImage& picture, QPointF seed, QRgb newColor, Done callback);

    [[nodiscard]] static bool IsWorking();

private:
    bool working_ = false;
};

}  // namespace ovra
