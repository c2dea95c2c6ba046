#pragma once

#include <QColor>

// Colour arithmetic for the colour picker and the colouring game.
namespace ovra::ColorCalc {

/// The hue counts sixths of the circle, above 0 and up to 6; a grey has 0.
struct Hsl {
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
};

struct MaxMin {
    float max = 0;
    float min = 0;
    /// Of the largest value: 0 red, 1 green, 2 blue.
    int channel = 0;
};

[[nodiscard]] int ToDec(float value);
[[nodiscard]] float ToNorm(int value);
[[nodiscard]] MaxMin GetMaxMin(const QColor& color);
[[nodiscard]] float GetBrightness(const QColor& color);
[[nodiscard]] Hsl GetHSV(const QColor& color);
/// 0 gives black, 0.5 the colour itself and 1 white.
[[nodiscard]] QColor GetColorWithNewBrightness(const QColor& color, float brightness);

}  // namespace ovra::ColorCalc
