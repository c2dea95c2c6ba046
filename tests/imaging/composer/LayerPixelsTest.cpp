/*
 * Checks the pixel work behind the composer's layers: turning and mirroring the base, choosing the
 * merged size, drawing layers onto a transparent ground and blending that drawing into the base.
 * Pictures of a few plain pixels make each result easy to work out by hand.
 */
#include <gmock/gmock.h>

#include "framework/pictures/Blending.h"
#include "imaging/composer/ImageLayer.h"
#include "imaging/composer/LayerPixels.h"

namespace ovra::test {
namespace {

constexpr QRgb kA = 0xFFFF0000;
constexpr QRgb kB = 0xFF0000FF;

QImage Pair() {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, kA);
    picture.setPixel(1, 0, kB);
    return picture;
}

TEST(LayerPixelsTest, TheBaseTurnsAsTheUserSeesItAndMirrors) {
    // A clockwise quarter turn brings the left end to the top, so kA comes first; the other way
    // round it is kB.
    const QImage clockwise = RotateQuarter(Pair(), true);
    ASSERT_EQ(clockwise.size(), QSize(1, 2));
    EXPECT_EQ(clockwise.pixel(0, 0), kA);
    EXPECT_EQ(RotateQuarter(Pair(), false).pixel(0, 0), kB);

    EXPECT_EQ(Flip(Pair(), true).pixel(0, 0), kB);
    EXPECT_EQ(Flip(clockwise, false).pixel(0, 0), kB);
    // A single row has nothing to swap from top to bottom.
    EXPECT_EQ(Flip(Pair(), false), Pair());
}

TEST(LayerPixelsTest, TheBaseGrowsToItsLargestLayerButNotBeyondTheTopLevel) {
    struct Case {
        QSize base;
        QList<QSize> layers;
        std::optional<QSize> wanted;
    };
    // The longest side of any layer, capped at 1000, becomes the base's longest side if that makes
    // it larger. For 400 x 300 with a layer of 200 x 700 the factor is 700 / 400 = 1.75, which
    // gives 700 x 525. No value means that the base keeps its size.
    const Case cases[] = {
        {{400, 400}, {{1000, 600}}, QSize(1000, 1000)},
        {{400, 400}, {{300, 300}}, std::nullopt},
        {{400, 400}, {{1200, 1200}}, QSize(1000, 1000)},
        {{400, 300}, {{200, 700}}, QSize(700, 525)},
        {{300, 400}, {{10, 500}, {600, 10}}, QSize(450, 600)},
        {{1000, 800}, {{1500, 1500}}, std::nullopt},
        {{400, 400}, {}, std::nullopt},
    };
    for (const auto& [base, layers, wanted] : cases) {
        EXPECT_EQ(MergeSize(base, layers, 1000), wanted) << base.width() << "x" << base.height();
    }
}

TEST(LayerPixelsTest, LayersAreDrawnWhereTheyLieScaledAndTurnedOnATransparentGround) {
    QImage red(10, 20, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // It begins fitted into 60 of the 100, so 30 x 60 in the middle.
    ImageLayer layer(red, {100, 100}, nullptr);
    EXPECT_EQ(layer.Size(), QSizeF(30, 60));
    layer.SetScale(2);
    layer.SetRotation(90);
    layer.MoveBy({10, 0});
    ImageLayer* const layers[] = {&layer};

    // Now 120 wide and 60 high, about (60, 50).
    const QImage drawn = RenderLayers({100, 100}, layers);
    ASSERT_EQ(drawn.size(), QSize(100, 100));
    // The layer covers x from 0 to 120 and y from 20 to 80. Without the turn it would cover x from
    // 30 to 90 and the full height, and these four points would tell.
    EXPECT_EQ(drawn.pixel(5, 50), qRgb(255, 0, 0));
    EXPECT_EQ(drawn.pixel(95, 75), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(drawn.pixel(50, 10)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(50, 90)), 0);
}

TEST(LayerPixelsTest, ALayerKeepsItsScaleWithinItsLimits) {
    ImageLayer layer(QImage(10, 10, QImage::Format_ARGB32), {100, 100}, nullptr);
    layer.SetScale(2);
    // 2 * 3 = 6 lies beyond the upper limit and is cut to it, as 0.05 is raised to the lower one
    // below.
    layer.SetScale(layer.Scale() * 3);
    EXPECT_EQ(layer.Scale(), ImageLayer::kMaxScale);
    layer.SetScale(0.2 / 4);
    EXPECT_EQ(layer.Scale(), ImageLayer::kMinScale);
    // Rotation wraps at a full turn instead of being clamped.
    layer.SetRotation(370);
    EXPECT_DOUBLE_EQ(layer.Rotation(), 10);
}

TEST(LayerPixelsTest, MergingBlendsInSinglePrecisionAndLeavesUncoveredPixels) {
    QImage base(3, 1, QImage::Format_ARGB32);
    base.fill(qRgba(255, 255, 255, 200));
    QImage layers(3, 1, QImage::Format_ARGB32);
    layers.setPixel(0, 0, qRgba(255, 0, 0, 128));
    layers.setPixel(1, 0, qRgba(0, 0, 0, 0));
    layers.setPixel(2, 0, qRgba(10, 20, 30, 255));

    const QImage merged = Merge(base, layers);
    // The layer's alpha weighs the colours, while the result keeps the base's alpha of 200, even
    // under an opaque layer pixel.
    EXPECT_EQ(merged.pixel(0, 0), qRgba(255, 126, 126, 200));
    EXPECT_EQ(merged.pixel(1, 0), qRgba(255, 255, 255, 200));
    EXPECT_EQ(merged.pixel(2, 0), qRgba(10, 20, 30, 200));
}

}  // namespace
}  // namespace ovra::test
