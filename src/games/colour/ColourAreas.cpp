/*
 * Turns a picture into paintable areas and deals the swatches for them. Classify assigns each
 * pixel to a colour class, a range of hue and lightness that widens as it takes pixels, then keeps
 * the classes that are large enough and numbers them anew. The resulting ids, one per pixel in row
 * order, are what ClassNear reads for a tap and PaintArea for a recolouring. DealSwatches places
 * the classes' average colours among decoys. A class number is the same in all of these: an index
 * into the palette.
 */
#include "games/colour/ColourAreas.h"

#include <algorithm>
#include <numeric>

#include <QHash>

namespace ovra::colouring {
namespace {

// Hue is measured in sixths of the colour circle, so adding 6 gives the same hue one turn on.
constexpr float kTurn = 6;
constexpr int kNearby = 5;
constexpr int kSmallestShare = 50;
constexpr int kDecoyShift = 20;

}  // namespace

// Lightness from 0 to 255, halfway between the strongest and weakest channel: pure red gives 127.
int GetL(QColor color) {
    const int high = std::max({color.red(), color.green(), color.blue()});
    const int low = std::min({color.red(), color.green(), color.blue()});
    return (high + low) / 2;
}

// Green lies at 2, blue at 4 and red at 6. Red's own 0 is lifted by a turn, which leaves 0 to
// colours without any hue.
float GetHue(QColor color) {
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    const int high = std::max({r, g, b});
    const float spread = static_cast<float>(high - std::min({r, g, b}));
    if (spread <= 0) {
        return 0;
    }
    if (high == r) {
        const float hue = static_cast<float>(g - b) / spread;
        return hue <= 0 ? hue + kTurn : hue;
    }
    return high == g ? static_cast<float>(b - r) / spread + 2 : static_cast<float>(r - g) / spread + 4;
}

bool IsGray(QColor color, const Tuning& tuning) {
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    // The three differences add up to twice the spread between the highest and lowest channel:
    // 100, 110, 120 gives 10 + 20 + 10 = 40.
    return std::abs(r - g) + std::abs(r - b) + std::abs(g - b) < tuning.grayEdge;
}

bool BlackWhiteOrInvisible(QColor color, const Tuning& tuning) {
    const int high = 255 - tuning.blackEdge;
    const auto all = [&color](auto test) { return test(color.red()) && test(color.green()) && test(color.blue()); };
    return color.alpha() < tuning.blackEdge || all([&](int c) { return c < tuning.blackEdge; }) ||
           all([&](int c) { return c > high; });
}

// The range starts one turn up, between 6 and 12, because TrySetIn can only add turns. A class at
// 6.1 can then meet a hue of 5.9 as its near neighbour across red.
ColorPairMaxMin::ColorPairMaxMin(QColor color, const Tuning& tuning)
    : maxH(GetHue(color) + kTurn), minH(maxH), maxL(GetL(color)), minL(maxL), isGray(IsGray(color, tuning)) {
    Add(color);
}

void ColorPairMaxMin::Add(QColor color) {
    r += color.red();
    g += color.green();
    b += color.blue();
    ++counter;
    // Divides the running sums, not the previous average, so rounding does not build up over many
    // pixels.
    avg = QColor(static_cast<int>(r / counter), static_cast<int>(g / counter), static_cast<int>(b / counter));
}

bool ColorPairMaxMin::TrySetIn(QColor color, const Tuning& tuning) {
    return TrySetIn(color, GetL(color), GetHue(color), IsGray(color, tuning), tuning);
}

// Tests a colour and, when it fits, takes it in, widening the range. A refusal changes nothing.
bool ColorPairMaxMin::TrySetIn(QColor color, int l, float hue, bool gray, const Tuning& tuning) {
    // Measured from the far ends, so a class cannot creep: its lightness range stays narrower than
    // the margin. Were the margin 30, a class from 100 to 110 would take 81 to 129.
    if (!(maxL - tuning.graySpaceForPiece < l && l < minL + tuning.graySpaceForPiece)) {
        return false;
    }
    float h = hue;
    while (h < maxH - tuning.hueSpaceForPiece) {
        h += kTurn;
    }
    // Two grays need only agree in lightness, as the hue of a near-gray says little.
    if (!(h < minH + tuning.hueSpaceForPiece) && !(isGray && gray)) {
        return false;
    }
    if (l > maxL) {
        maxL = l;
    } else if (l < minL) {
        minL = l;
    }
    if (h > maxH) {
        maxH = h;
    } else if (h < minH) {
        minH = h;
    }
    Add(color);
    return true;
}

// Unlike TrySetIn it measures outwards from the near ends of the range and changes nothing; the
// loop already ensures the lower hue limit.
bool ColorPairMaxMin::IsSimilar(QColor color, const Tuning& tuning) const {
    float h = GetHue(color);
    while (h < minH - tuning.hueDiffForOthers) {
        h += kTurn;
    }
    const int l = GetL(color);
    return h < maxH + tuning.hueDiffForOthers && minL - tuning.lightDiffForOthers < l &&
           l < maxL + tuning.lightDiffForOthers;
}

std::optional<int> Areas::ClassNear(QPoint pixel) const {
    const auto at = [this](int x, int y) -> std::optional<int> {
        if (x < 0 || y < 0 || x >= size.width() || y >= size.height()) {
            return std::nullopt;
        }
        // Row by row: in a picture 100 wide, the pixel at 3, 2 has index 203.
        const int id = idsOnImage.at(x + size.width() * y);
        return id >= 0 ? std::optional(id) : std::nullopt;
    };
    if (const auto here = at(pixel.x(), pixel.y())) {
        return here;
    }
    // Below first, then above: the search order of a picture counted from its bottom line, as the player sees it.
    for (const auto& [dx, dy] : {std::pair(0, 1), std::pair(0, -1), std::pair(-1, 0), std::pair(1, 0)}) {
        // One direction is searched to its end before the next, so an area five pixels below wins
        // over one a single pixel above.
        for (int step = 1; step <= kNearby; ++step) {
            if (const auto near = at(pixel.x() + dx * step, pixel.y() + dy * step)) {
                return near;
            }
        }
    }
    return std::nullopt;
}

Areas Classify(const QImage& picture, int swatches, const Tuning& tuning) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    Areas areas;
    areas.size = pixels.size();
    areas.idsOnImage.reserve(pixels.width() * pixels.height());
    QList<ColorPairMaxMin> classes;
    QList<int> counts;
    // A picture of flat colours has few of them, and what a colour is does not change from pixel to pixel.
    struct Facts {
        int l = 0;
        float hue = 0;
        bool gray = false;
        bool none = false;
    };
    QHash<QRgb, Facts> known;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor color = QColor::fromRgba(line[x]);
            auto fact = known.find(line[x]);
            if (fact == known.end()) {
                fact = known.insert(
                    line[x], {GetL(color), GetHue(color), IsGray(color, tuning), BlackWhiteOrInvisible(color, tuning)});
            }
            if (fact->none) {
                // Skipped pixels still get an entry, as the position in this list is what ties an
                // id to its pixel.
                areas.idsOnImage.append(-1);
                continue;
            }
            // The first class that accepts the pixel gets it, so the scan order matters. TrySetIn
            // runs for every pixel, even of a known colour, because each one weighs in the class's
            // average.
            const auto taken = std::ranges::find_if(
                classes, [&](ColorPairMaxMin& c) { return c.TrySetIn(color, fact->l, fact->hue, fact->gray, tuning); });
            if (taken != classes.end()) {
                const auto index = std::distance(classes.begin(), taken);
                ++counts[index];
                areas.idsOnImage.append(static_cast<int>(index));
            } else {
                classes.append(ColorPairMaxMin(color, tuning));
                counts.append(1);
                areas.idsOnImage.append(static_cast<int>(classes.size() - 1));
            }
        }
    }

    // A class needs a fiftieth of the picture: 3200 pixels of 400 by 400.
    const int minPixels = pixels.width() * pixels.height() / kSmallestShare;
    QList<bool> dropped(classes.size(), false);
    // Beyond the swatches in play, the smallest classes go; of equal ones, the earlier first.
    const qsizetype surplus = std::max<qsizetype>(0, classes.size() - std::max(0, swatches));
    QList<int> bySize(classes.size());
    std::iota(bySize.begin(), bySize.end(), 0);
    std::ranges::stable_sort(bySize, [&counts](int a, int b) { return counts.at(a) < counts.at(b); });
    for (qsizetype i = 0; i < surplus; ++i) {
        dropped[bySize.at(i)] = true;
    }
    // Maps old class numbers to palette places. If the middle one of three classes goes, this
    // holds 0, -1, 1, and its pixels end up with no area.
    QList<int> renumbered(classes.size(), -1);
    for (qsizetype i = 0; i < classes.size(); ++i) {
        if (!dropped.at(i) && counts.at(i) >= minPixels) {
            renumbered[i] = static_cast<int>(areas.palette.size());
            areas.palette.append(classes.at(i));
            areas.pixelsCounter.append(counts.at(i));
        }
    }
    for (int& id : areas.idsOnImage) {
        id = id >= 0 ? renumbered.at(id) : -1;
    }
    return areas;
}

void PaintArea(QImage& picture, const Areas& areas, int colourClass, QColor colour) {
    // The ids are used as indexes into the pixels, which needs equal size and 32-bit pixels, whose
    // rows follow each other without padding.
    if (picture.size() != areas.size || picture.format() != QImage::Format_ARGB32) {
        return;
    }
    auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
    const QRgb value = colour.rgba();
    for (qsizetype index = 0; index < areas.idsOnImage.size(); ++index) {
        if (areas.idsOnImage.at(index) == colourClass) {
            pixels[index] = value;
        }
    }
}

// Returns, for each swatch, the class it is right for, or -1 for a decoy, and recolours the
// swatches in place.
QList<int> DealSwatches(const QList<ColorPairMaxMin>& palette, QList<QColor>& swatches, QList<QColor> otherColors,
                        const RandomSource& random, const Tuning& tuning) {
    QList<int> ids(swatches.size(), -1);
    if (swatches.isEmpty()) {
        return ids;
    }
    for (qsizetype c = 0; c < palette.size() && c < swatches.size(); ++c) {
        int place = random(static_cast<int>(swatches.size()));
        // Steps on to the next free place, past the end to the start: with 3 and 4 of five taken,
        // a draw of 3 lands on 0. The loop above deals no more classes than there are swatches, so
        // a free place exists.
        while (ids.at(place) != -1) {
            place = (place + 1) % static_cast<int>(swatches.size());
        }
        ids[place] = static_cast<int>(c);
        swatches[place] = palette.at(c).avg;
    }
    // A decoy close to a real area's colour would look right and count as wrong, so such
    // candidates go first.
    otherColors.removeIf([&](QColor candidate) {
        return std::ranges::any_of(palette, [&](const ColorPairMaxMin& c) { return c.IsSimilar(candidate, tuning); });
    });
    for (qsizetype i = 0; i < swatches.size(); ++i) {
        if (ids.at(i) != -1) {
            continue;
        }
        if (!otherColors.isEmpty()) {
            swatches[i] = otherColors.takeAt(random(static_cast<int>(otherColors.size())));
            continue;
        }
        // Once the decoys run out, the swatch's present colour is moved by up to 20 per channel,
        // wrapping at the ends: 250 plus 15 gives 9, and 5 minus 20 gives 241.
        const auto shift = [&random](int channel) {
            return (channel + random(2 * kDecoyShift + 1) - kDecoyShift + 256) % 256;
        };
        const QColor kept = swatches.at(i);
        swatches[i] = QColor(shift(kept.red()), shift(kept.green()), shift(kept.blue()));
    }
    return ids;
}

}  // namespace ovra::colouring
