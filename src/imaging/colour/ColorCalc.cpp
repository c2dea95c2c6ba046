/*
 * Translates a colour into hue, saturation and lightness, shades one by a brightness, and draws
 * the plane of hues and saturations. The functions are independent and keep nothing between calls.
 */
#include "imaging/colour/ColorCalc.h"

#include <algorithm>
#include <cmath>

namespace ovra {

ColorCalc::HSV ColorCalc::GetHSV(const QColor& colour) {
    const double r = colour.redF();
    const double g = colour.greenF();
    const double b = colour.blueF();
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double d = high - low;
    HSV hsl;
    hsl.l = (high + low) / 2;
    // Grey, black and white leave with hue and saturation at 0, which also keeps d and the divisor
    // below from being zero.
    if (d <= 0) {
        return hsl;
    }
    hsl.s = d / (1 - std::abs(2 * hsl.l - 1));
    if (high == r) {
        hsl.h = (g - b) / d;
    } else if (high == g) {
        hsl.h = (b - r) / d + 2;
    } else {
        hsl.h = (r - g) / d + 4;
    }
    // Red is at the right end of the plane, not the left.
    if (hsl.h <= 0) {
        hsl.h += 6;
    }
    hsl.s = std::clamp(hsl.s, 0.0, 1.0);
    return hsl;
}

QColor ColorCalc::GetColorWithNewBrightness(const QColor& colour, double brightness) {
    const double v = std::clamp(brightness, 0.0, 1.0);
    // Both halves give c at 0.5, so there is no jump; 0.25 halves each channel, and 0.75 takes it
    // half way to white.
    const auto channel = [v](double c) { return v <= 0.5 ? c * v * 2 : c + (1 - c) * (v - 0.5) * 2; };
    return QColor::fromRgbF(static_cast<float>(channel(colour.redF())), static_cast<float>(channel(colour.greenF())),
                            static_cast<float>(channel(colour.blueF())), colour.alphaF());
}

QImage ColorCalc::Plane(QSize size) {
    QImage plane(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(plane.scanLine(y));
        const double s = 1 - (y + 0.5) / size.height();
        for (int x = 0; x < size.width(); ++x) {
            const double h = (x + 0.5) / size.width();
            line[x] = QColor::fromHslF(static_cast<float>(h), static_cast<float>(s), 0.5F).rgba();
        }
    }
    return plane;
}

}  // namespace ovra
