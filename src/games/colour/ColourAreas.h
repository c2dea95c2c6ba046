#pragma once

#include <optional>

#include <QColor>
#include <QImage>
#include <QList>

#include "games/GameRandom.h"

namespace ovra::colouring {

/// The thresholds of the classification, by their defaults.
struct Tuning {
    float hueSpaceForPiece = 1;
    int graySpaceForPiece = 30;
    float hueDiffForOthers = 2;
    float lightDiffForOthers = 50;
    int blackEdge = 20;
    int grayEdge = 20;
};

/// Lightness as the game counts it: the mean of the largest and the smallest channel, in whole numbers.
[[nodiscard]] int GetL(QColor color);
/// Sixths of a turn: 0 for a gray, otherwise above 0 and up to 6 (red).
[[nodiscard]] float GetHue(QColor color);
[[nodiscard]] bool IsGray(QColor color, const Tuning& tuning);
/// Outlines, white ground and transparent pixels take no colour class.
[[nodiscard]] bool BlackWhiteOrInvisible(QColor color, const Tuning& tuning);

/// One colour class: the pixels of a hue and lightness range, and their mean colour.
struct ColorPairMaxMin {
    ColorPairMaxMin(QColor color, const Tuning& tuning);

    /// Takes the pixel in when its lightness and hue fit the range, which then grows to hold it.
    bool TrySetIn(QColor color, const Tuning& tuning);
    /// The same with the pixel's lightness, hue and grayness worked out already.
    bool TrySetIn(QColor color, int l, float hue, bool gray, const Tuning& tuning);
    /// Whether a decoy colour lies too close to the class to tell apart.
    [[nodiscard]] bool IsSimilar(QColor color, const Tuning& tuning) const;

    QColor avg;
    float maxH = 0;
    float minH = 0;
    int maxL = 0;
    int minL = 0;
    bool isGray = false;
    double r = 0;
    double g = 0;
    double b = 0;
    int counter = 0;

private:
    void Add(QColor color);
};

/// A picture split into areas of one colour class each.
struct Areas {
    /// The kept classes, renumbered from 0.
    QList<ColorPairMaxMin> palette;
    QList<int> pixelsCounter;
    /// One per pixel, line by line from the top: the class, or -1.
    QList<int> idsOnImage;
    QSize size;

    /// The class under a pixel or, on an outline, the first within 5 pixels below, above, left, then right.
    [[nodiscard]] std::optional<int> ClassNear(QPoint pixel) const;
};

/// Classifies every pixel, then drops the classes below 1/50 of the picture and, beyond `swatches`, the smallest.
[[nodiscard]] Areas Classify(const QImage& picture, int swatches, const Tuning& tuning = {});

/// Paints one class's pixels of the picture, an ARGB32 image of the areas' size, in one colour.
void PaintArea(QImage& picture, const Areas& areas, int colourClass, QColor colour);

/// Deals the classes' colours onto swatches from a random start, and fills the rest with decoys that are not similar
/// to any class; without one, a swatch keeps its colour, shifted a little. Returns each swatch's class, or -1.
QList<int> DealSwatches(const QList<ColorPairMaxMin>& palette, QList<QColor>& swatches, QList<QColor> otherColors,
                        const RandomSource& random, const Tuning& tuning = {});

}  // namespace ovra::colouring
