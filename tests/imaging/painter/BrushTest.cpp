/*
 * Checks the pen by drawing on small white pictures and counting or comparing the pixels it
 * leaves. A brush gives the size and a stroke applies it to the picture in one colour, while
 * recording the rectangle it has changed. Single taps fix the exact width, long lines the absence
 * of gaps and the thickness, and lines beyond the border the clipping.
 */
#include <gmock/gmock.h>

#include "imaging/painter/Brush.h"
#include "support/imaging/Pictures.h"

namespace ovra::test {
namespace {

/// The painted pixels along a line through `from` in the direction `step`, both ways.
int PaintedAcross(const QImage& picture, QPoint from, QPoint step) {
    int count = 0;
    // The backward walk starts one step away so that `from` is counted once. For size 3 at 40,
    // forward gives 40 to 43 and backward 39 to 37, together 7. Each walk ends at the first white
    // pixel or at the border.
    for (int sign : {1, -1}) {
        for (QPoint at = sign > 0 ? from : from - step; picture.rect().contains(at); at += sign * step) {
            if (picture.pixel(at) == qRgb(255, 255, 255)) {
                break;
            }
            ++count;
        }
    }
    return count;
}

TEST(BrushTest, TheChoicesGoFromThreeToThirtyThreePixelsAndATapDrawsOneDiscThatWide) {
    // Size, label and width: the disc is 2 x size + 1 pixels across, which the label shows, while
    // Width() is one more. Size 3 gives "7 px" and 8.
    const std::vector<std::tuple<int, QString, int>> expected{
        {1, "3 px", 4}, {3, "7 px", 8}, {6, "13 px", 14}, {12, "25 px", 26}, {16, "33 px", 34}};
    ASSERT_EQ(Brush::kChoices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [size, text, width] = expected[i];
        EXPECT_EQ(Brush::kChoices[i].size, size);
        Brush brush(size);
        EXPECT_EQ(brush.SizeText(), text);
        EXPECT_EQ(brush.Width(), width);

        QImage picture = White(80, 80);
        PenStroke stroke(picture, brush, qRgb(0, 0, 0));
        stroke.DrawPoint(40, 40);
        EXPECT_EQ(PaintedAcross(picture, {40, 40}, {1, 0}), 2 * size + 1) << size;
        EXPECT_EQ(PaintedAcross(picture, {40, 40}, {0, 1}), 2 * size + 1) << size;
        EXPECT_EQ(stroke.Changed(), QRect(40 - size, 40 - size, 2 * size + 1, 2 * size + 1)) << size;
    }
    // Zero is not among the choices but must still draw a single pixel.
    Brush single(0);
    QImage picture = White(5, 5);
    PenStroke(picture, single, qRgb(0, 0, 0)).DrawPoint(2, 2);
    EXPECT_EQ(PaintedAcross(picture, {2, 2}, {1, 0}), 1);
    EXPECT_EQ(PaintedAcross(picture, {2, 2}, {0, 1}), 1);
}

TEST(BrushTest, AFastStrokeLeavesNoGapsAndKeepsItsThicknessOnDiagonals) {
    for (const int size : {1, 6, 12, 16}) {
        QImage picture = White(300, 300);
        Brush brush(size);
        PenStroke stroke(picture, brush, qRgb(0, 0, 255));
        // Two samples far apart, as a quick hand gives them.
        stroke.DrawLineOnTexture({20.5, 150.5}, {280.5, 150.5});
        stroke.DrawLineOnTexture({40.5, 40.5}, {260.5, 260.5});
        // Covers every column from one end to the other, as a gap could lie anywhere.
        for (int x = 20; x <= 280; ++x) {
            ASSERT_EQ(picture.pixel(x, 150), qRgb(0, 0, 255)) << size << " at " << x;
        }
        // Thin brushes lay their body straight across the axis; thick ones across the stroke, so that they keep
        // their width. Along the other diagonal, a pixel step covers √2 of the width.
        if (size < 12) {
            continue;
        }
        // Taken at (100, 100), far enough from the crossing with the level line at (150, 150). For
        // size 16 the limits are 32 and 36, which 23 to 25 diagonal steps satisfy.
        const int across = PaintedAcross(picture, {100, 100}, {1, -1});
        EXPECT_GE(across * std::sqrt(2.0), 2 * size) << size;
        EXPECT_LE(across * std::sqrt(2.0), 2 * size + 4) << size;
    }
}

TEST(BrushTest, ThePenReplacesPixelsWithoutBlendingAndNeverWritesOutsideThePicture) {
    QImage picture = White(20, 20);
    Brush brush(3);
    const QRgb halfRed = qRgba(255, 0, 0, 128);
    PenStroke stroke(picture, brush, halfRed);
    stroke.DrawLineOnTexture({-10, 5}, {30, 5});
    // Goes over the same pixels again: blending would change their value, replacing keeps it
    // exact.
    stroke.DrawLineOnTexture({30, 5}, {10, 5});
    EXPECT_EQ(picture.pixel(10, 5), halfRed);
    EXPECT_EQ(picture.pixel(0, 5), halfRed);
    EXPECT_EQ(picture.pixel(10, 12), qRgb(255, 255, 255));
    // Rows 5 - 3 = 2 to 5 + 3 = 8 make seven. The columns are cut to the picture, although the
    // line runs ten pixels beyond it on both sides.
    EXPECT_EQ(stroke.Changed(), QRect(0, 2, 20, 7));
}

}  // namespace
}  // namespace ovra::test
