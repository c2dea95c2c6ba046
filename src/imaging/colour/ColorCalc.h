#pragma once

#include <QColor>
#include <QImage>

namespace ovra {

/// Hue, saturation and lightness as the colour picker uses them.
struct ColorCalc {
    struct HSV {
        /// 0 for a grey; otherwise above 0 and up to 6, red being 6.
        double h = 0;
        double s = 0;
        double l = 0;
    };

    /// Named as the picker has always named it, though it is hue, saturation and lightness.
    [[nodiscard]] static HSV GetHSV(const QColor& colour);
    /// At 0.5 the colour itself; below, darker towards black at 0; above, lighter towards white at 1.
    [[nodiscard]] static QColor GetColorWithNewBrightness(const QColor& colour, double brightness);
    /// The picker's plane: hue from left to right, saturation from the bottom to the top, at lightness 0.5.
    [[nodiscard]] static QImage Plane(QSize size);
};

}  // namespace ovra
