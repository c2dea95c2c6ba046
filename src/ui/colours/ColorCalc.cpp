/*
 * Splits a colour into hue, saturation and lightness, and shifts its brightness. GetMaxMin finds
 * the extremes and the leading channel, from which GetBrightness takes the midpoint and Hue the
 * place on the circle. GetColorWithNewBrightness works on the channels directly, without going
 * through Hsl.
 */
#include "ui/colours/ColorCalc.h"

#include <algorithm>
#include <cmath>

namespace ovra::ColorCalc {
namespace {

constexpr float kFullChannel = 255;
constexpr float kFullCircle = 6;

// Needs a spread above 0, which GetHSV ensures by returning early for greys. Pure red works out as
// 0 and is lifted to 6.
float Hue(const QColor& color, const MaxMin& range) {
    const float spread = range.max - range.min;
    if (range.channel == 1) {
        return (color.blueF() - color.redF()) / spread + 2;
    }
    if (range.channel == 2) {
        return (color.redF() - color.greenF()) / spread + 4;
    }
    const float hue = (color.greenF() - color.blueF()) / spread;
    return hue <= 0 ? hue + kFullCircle : hue;
}

}  // namespace

int ToDec(float value) {
    return static_cast<int>(value * kFullChannel);
}

float ToNorm(int value) {
    return static_cast<float>(value) / kFullChannel;
}

MaxMin GetMaxMin(const QColor& color) {
    const float red = color.redF();
    const float green = color.greenF();
    const float blue = color.blueF();
    // Yellow, with red and green equal, counts as green: (0 - 1) / 1 + 2 gives hue 1.
    const int unlessRed = red > green || blue > green ? 2 : 1;
    return {.max = std::max({red, green, blue}),
            .min = std::min({red, green, blue}),
            .channel = red > green && red > blue ? 0 : unlessRed};
}

float GetBrightness(const QColor& color) {
    const MaxMin range = GetMaxMin(color);
    return (range.max + range.min) / 2;
}

Hsl GetHSV(const QColor& color) {
    const MaxMin range = GetMaxMin(color);
    const float lightness = GetBrightness(color);
    if (range.max <= range.min) {
        return {.lightness = lightness};
    }
    return {Hue(color, range), (range.max - range.min) / (1 - std::abs(2 * lightness - 1)), lightness};
}

QColor GetColorWithNewBrightness(const QColor& color, float brightness) {
    // At 0.75 the gain is 1.5, so a channel of 0.4 moves halfway to white, 0.7; at 0.25 it halves
    // to 0.2.
    const float gain = 2 * std::clamp(brightness, 0.0F, 1.0F);
    const auto move = [gain](float value) { return gain > 1 ? 1 - (1 - value) * (2 - gain) : value * gain; };
    return QColor::fromRgbF(move(color.redF()), move(color.greenF()), move(color.blueF()),
                            gain > 1 ? 1 : color.alphaF());
}

}  // namespace ovra::ColorCalc
