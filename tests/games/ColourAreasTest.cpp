#include <QPainter>

#include <gtest/gtest.h>

#include "games/colour/ColourAreas.h"

namespace ovra::test {
namespace {

using namespace colouring;

/// A square of `side` pixels in `ground`, with rectangles of other colours drawn on it in turn.
QImage Picture(int side, QColor ground, const QList<std::pair<QRect, QColor>>& shapes = {}) {
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(ground);
    QPainter painter(&picture);
    for (const auto& [rect, colour] : shapes) {
        painter.fillRect(rect, colour);
    }
    return picture;
}

TEST(ColourAreasTest, OutlinesWhiteAndTransparentPixelsTakeNoClass) {
    const Tuning tuning;
    struct Case {
        QColor colour;
        bool none;
    };
    for (const auto& [colour, none] : {
             Case{QColor(15, 10, 5), true},
             Case{QColor(240, 250, 236), true},
             Case{QColor(200, 30, 30, 19), true},
             Case{QColor(200, 30, 30, 20), false},
             Case{QColor(19, 19, 200), false},
             Case{QColor(128, 128, 128), false},
         }) {
        EXPECT_EQ(BlackWhiteOrInvisible(colour, tuning), none) << colour.name(QColor::HexArgb).toStdString();
    }
}

TEST(ColourAreasTest, AClassHoldsOneHueWithinItsLightnessAndAGrayClassAnyGray) {
    const Tuning tuning;
    struct Case {
        QColor first;
        QColor second;
        bool shared;
    };
    for (const auto& [first, second, shared] : {
             // Lightness 100 and 129, then 100 and 130.
             Case{QColor(150, 50, 50), QColor(179, 79, 79), true},
             Case{QColor(150, 50, 50), QColor(180, 80, 80), false},
             Case{QColor(200, 40, 40), QColor(40, 40, 200), false},
             // Red (6) and a red leaning to magenta (5.9) lie next to each other across the turn.
             Case{QColor(200, 40, 40), QColor(200, 40, 56), true},
             Case{QColor(100, 100, 100), QColor(104, 100, 96), true},
             Case{QColor(100, 100, 100), QColor(140, 140, 140), false},
         }) {
        ColorPairMaxMin colourClass(first, tuning);
        EXPECT_EQ(colourClass.TrySetIn(second, tuning), shared)
            << first.name().toStdString() << " " << second.name().toStdString();
    }
}

TEST(ColourAreasTest, SmallAndSurplusClassesAreDroppedAndTheRestRenumbered) {
    // 400 x 400: the threshold is 3,200 pixels. Red 160 x 400, blue 100 x 100, green 50 x 50 (2,500), a dark grey 60
    // x 60.
    const QImage picture = Picture(400, Qt::white,
                                   {{QRect(0, 0, 160, 400), QColor(200, 30, 30)},
                                    {QRect(200, 0, 100, 100), QColor(30, 30, 200)},
                                    {QRect(200, 200, 50, 50), QColor(30, 200, 30)},
                                    {QRect(300, 300, 60, 60), QColor(60, 60, 60)}});
    const Areas areas = Classify(picture, 5);
    ASSERT_EQ(areas.palette.size(), 3);
    EXPECT_EQ(areas.palette.at(0).avg, QColor(200, 30, 30));
    EXPECT_EQ(areas.pixelsCounter, (QList<int>{160 * 400, 100 * 100, 60 * 60}));
    EXPECT_EQ(areas.idsOnImage.at(220 + 400 * 220), -1);
    EXPECT_EQ(areas.idsOnImage.at(310 + 400 * 310), 2);

    // With two swatches the grey, the smallest, goes too.
    EXPECT_EQ(Classify(picture, 2).palette.size(), 2);
    // Outlines and white only: nothing to paint.
    EXPECT_TRUE(Classify(Picture(100, Qt::white, {{QRect(10, 10, 80, 5), Qt::black}}), 5).palette.isEmpty());
}

TEST(ColourAreasTest, ATapOnAnOutlineFindsTheNearestAreaDownUpLeftThenRight) {
    // Red above, blue below, with a black line of 8 between them; a black band on the right.
    const QImage picture = Picture(100, QColor(200, 30, 30),
                                   {{QRect(0, 50, 100, 50), QColor(30, 30, 200)},
                                    {QRect(0, 44, 100, 8), Qt::black},
                                    {QRect(80, 0, 20, 100), Qt::black}});
    const Areas areas = Classify(picture, 5, {});
    ASSERT_EQ(areas.palette.size(), 2);
    struct Case {
        QPoint tap;
        std::optional<int> found;
    };
    for (const auto& [tap, found] : {
             Case{{10, 10}, 0},
             Case{{10, 45}, 0},
             // Red 4 above and blue 5 below: below comes first.
             Case{{10, 47}, 1},
             Case{{10, 50}, 1},
             Case{{82, 10}, 0},
             Case{{99, 10}, std::nullopt},
             Case{{99, 99}, std::nullopt},
         }) {
        EXPECT_EQ(areas.ClassNear(tap), found) << tap.x() << "," << tap.y();
    }
}

TEST(ColourAreasTest, EachClassGetsOneSwatchAndTheOthersDecoysUnlikeAnyClass) {
    const Areas areas = Classify(Picture(100, QColor(200, 30, 30), {{QRect(0, 50, 100, 50), QColor(30, 30, 200)}}), 5);
    ASSERT_EQ(areas.palette.size(), 2);
    const auto random = SeededRandom(3);
    QList<QColor> swatches(5, Qt::gray);
    const QList<QColor> decoys{QColor(210, 40, 40), QColor(190, 250, 190), QColor(250, 250, 170), QColor(30, 40, 190)};
    const QList<int> ids = DealSwatches(areas.palette, swatches, decoys, random);
    EXPECT_EQ(ids.count(0), 1);
    EXPECT_EQ(ids.count(1), 1);
    EXPECT_EQ(ids.count(-1), 3);
    EXPECT_EQ(swatches.at(ids.indexOf(0)), QColor(200, 30, 30));
    EXPECT_EQ(swatches.at(ids.indexOf(1)), QColor(30, 30, 200));
    // The red and the blue decoy are too close; the pale two are used, and the last swatch keeps its grey, shifted.
    EXPECT_FALSE(swatches.contains(QColor(210, 40, 40)));
    EXPECT_TRUE(swatches.contains(QColor(190, 250, 190)));
    EXPECT_TRUE(swatches.contains(QColor(250, 250, 170)));
    for (qsizetype i = 0; i < swatches.size(); ++i) {
        const QColor c = swatches.at(i);
        if (ids.at(i) == -1 && c != QColor(190, 250, 190) && c != QColor(250, 250, 170)) {
            EXPECT_LE(std::abs(c.red() - 160), 20);
        }
    }
}

}  // namespace
}  // namespace ovra::test
