/*
 * Times a plain scanline fill of a white 1000 x 1000 picture, 21 times over, and reports the
 * median as `ms`. Each round gets a new white picture, so that the fill has the whole area to
 * cover, and the clock starts only once that picture is ready.
 */
#include <vector>

#include <QElapsedTimer>
#include <QImage>

#include "bench/Bench.h"
#include "bench/Painting.h"

// The floor of the painter's bucket fill: a bare scanline fill of the same picture, in place.
namespace ovra::bench {
namespace {

constexpr int kFills = 21;

void ScanlineFill(QImage& picture, QPoint seed, QRgb colour) {
    // The colour must differ from `old`: a painted pixel counts as done because it no longer
    // matches. The rows are read as `QRgb`, so the picture needs a 32-bit format.
    const QRgb old = picture.pixel(seed);
    std::vector<QPoint> seeds{seed};
    while (!seeds.empty()) {
        const QPoint at = seeds.back();
        seeds.pop_back();
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(at.y()));
        // The span of another seed may have painted this pixel since it was pushed.
        if (line[at.x()] != old) {
            continue;
        }
        int left = at.x();
        while (left > 0 && line[left - 1] == old) {
            --left;
        }
        int right = at.x();
        while (right + 1 < picture.width() && line[right + 1] == old) {
            ++right;
        }
        std::fill(line + left, line + right + 1, colour);
        for (const int row : {at.y() - 1, at.y() + 1}) {
            if (row < 0 || row >= picture.height()) {
                continue;
            }
            const auto* next = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
            for (int x = left; x <= right; ++x) {
                // One seed for each run of `old`: if 3 to 5 and 8 to 9 match under a span from 0
                // to 9, only 3 and 8 are pushed.
                if (next[x] == old && (x == left || next[x - 1] != old)) {
                    seeds.emplace_back(x, row);
                }
            }
        }
    }
}

Report BareFill(const QStringList& /*arguments*/) {
    QList<double> times;
    for (int i = 0; i < kFills; ++i) {
        QImage picture(1000, 1000, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QElapsedTimer clock;
        clock.start();
        ScanlineFill(picture, {500, 500}, i % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
        times.append(Ms(clock.nsecsElapsed()));
        if (picture.pixel(999, 999) == qRgb(255, 255, 255)) {
            throw std::runtime_error("The fill did not reach the corner");
        }
    }
    return {{"ms", Percentile(times, 0.5)}};
}

const ProbeRegistration kBareFill("bare-fill", BareFill);

}  // namespace
}  // namespace ovra::bench
