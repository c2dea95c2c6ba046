/*
 * Checks the crop frame as plain geometry, without any user interface. The frame is kept as
 * fractions of its area, while pointers and sizes come in pixels, so 50 pixels in an area of 500
 * is 0.1. Select places the frame over the picture, handles, drags and buttons change it, and Cut
 * turns what lies beneath it into an image. A frame may leave its area but not shrink below its
 * smallest size.
 */
#include <gmock/gmock.h>

#include "imaging/crop/FrameCtrl.h"

namespace ovra::test {
namespace {

using Handle = FrameCtrl::Handle;

void ExpectFrame(const FrameCtrl& frame, QRectF wanted) {
    // The sides are compared one by one with a tiny tolerance, since fractions such as 0.1 have no
    // exact value in binary.
    const QRectF seen = frame.Frame();
    EXPECT_NEAR(seen.left(), wanted.left(), 1e-9);
    EXPECT_NEAR(seen.top(), wanted.top(), 1e-9);
    EXPECT_NEAR(seen.right(), wanted.right(), 1e-9);
    EXPECT_NEAR(seen.bottom(), wanted.bottom(), 1e-9);
}

/// A 500 x 500 area whose frame is never narrower than 100, placed over a picture of 400 x 300.
class FrameCtrlTest : public testing::Test {
protected:
    FrameCtrlTest() {
        // 100 pixels of the 500 make the smallest frame 0.2 of the area each way.
        frame.SetMinValue(100);
        frame.InitValues({500, 500});
        frame.Select({400, 300});
    }

    FrameCtrl frame;
};

TEST_F(FrameCtrlTest, IsPlacedOverThePictureCentredInItsArea) {
    // (500 - 400) / 2 = 50 pixels on the left and (500 - 300) / 2 = 100 on top give 0.1 and 0.2.
    ExpectFrame(frame, QRectF(QPointF(0.1, 0.2), QPointF(0.9, 0.8)));
    EXPECT_EQ(frame.MinValues(), QSizeF(0.2, 0.2));
    EXPECT_TRUE(frame.IsShown());
    EXPECT_FALSE(frame.Used());
}

TEST_F(FrameCtrlTest, EachHandleMovesItsSidesAndNeverMakesTheFrameTooSmall) {
    struct Case {
        Handle handle;
        QPointF to;
        QRectF wanted;
    };
    // Each wanted frame starts from the placed one. A handle that goes too far stops 0.2 from the
    // opposite side, which itself stays put: Left at 480 would be 0.96 but stops at 0.9 - 0.2 =
    // 0.7.
    const Case cases[] = {
        {Handle::Right, {350, 250}, QRectF(QPointF(0.1, 0.2), QPointF(0.7, 0.8))},
        // Past the opposite side, it stops at the smallest width.
        {Handle::Right, {10, 250}, QRectF(QPointF(0.1, 0.2), QPointF(0.3, 0.8))},
        {Handle::Left, {480, 250}, QRectF(QPointF(0.7, 0.2), QPointF(0.9, 0.8))},
        {Handle::Up, {250, 150}, QRectF(QPointF(0.1, 0.3), QPointF(0.9, 0.8))},
        {Handle::Bottom, {250, 0}, QRectF(QPointF(0.1, 0.2), QPointF(0.9, 0.4))},
        {Handle::LeftUp, {0, 0}, QRectF(QPointF(0, 0), QPointF(0.9, 0.8))},
        {Handle::RightBottom, {550, 450}, QRectF(QPointF(0.1, 0.2), QPointF(1.1, 0.9))},
        // The centre moves the whole frame, also out of the area.
        {Handle::Centre, {500, 250}, QRectF(QPointF(0.6, 0.2), QPointF(1.4, 0.8))},
    };
    for (const auto& [handle, to, wanted] : cases) {
        SCOPED_TRACE(static_cast<int>(handle));
        // Undoes the previous case, so that the cases do not build on one another.
        frame.ResetAnchors();
        // Pressed right on the handle, so the pointer is where the handle goes.
        const QRectF box = frame.Frame();
        const QPointF grip = handle == Handle::Centre   ? box.center() * 500
                             : handle == Handle::Right  ? QPointF(box.right(), box.center().y()) * 500
                             : handle == Handle::Left   ? QPointF(box.left(), box.center().y()) * 500
                             : handle == Handle::Up     ? QPointF(box.center().x(), box.top()) * 500
                             : handle == Handle::Bottom ? QPointF(box.center().x(), box.bottom()) * 500
                             : handle == Handle::LeftUp ? box.topLeft() * 500
                                                        : box.bottomRight() * 500;
        frame.TriggerStart(handle, grip);
        frame.Trigger(to);
        ExpectFrame(frame, wanted);
        EXPECT_TRUE(frame.Used());
    }
}

TEST_F(FrameCtrlTest, AHandleKeepsItsDistanceFromTheFinger) {
    // The finger came down 20 to the left of the right side.
    frame.TriggerStart(Handle::Right, {430, 250});
    // The side was at 450 and the finger at 430. That gap of 20 is kept, so a finger at 330 puts
    // the side at 350, or 0.7. The change in height does not matter to this handle.
    frame.Trigger({330, 100});
    ExpectFrame(frame, QRectF(QPointF(0.1, 0.2), QPointF(0.7, 0.8)));
}

TEST_F(FrameCtrlTest, ANewFrameSpansFromWhereItBeganAndGrowsAwayFromThereWhenShort) {
    // Dragged to the left, so the start becomes the right side: x from 150 to 400 and y from 100
    // to 300.
    frame.PointerDown({400, 100});
    frame.PointerDrag({150, 300});
    ExpectFrame(frame, QRectF(QPointF(0.3, 0.2), QPointF(0.8, 0.6)));
    EXPECT_TRUE(frame.Used());

    frame.PointerDown({250, 250});
    // Just 10 pixels each way, less than the smallest 100. The start at 250 stays fixed and the
    // frame grows the way the finger went: left to 150 and down to 350.
    frame.PointerDrag({240, 260});
    ExpectFrame(frame, QRectF(QPointF(0.3, 0.5), QPointF(0.5, 0.7)));
}

TEST_F(FrameCtrlTest, ButtonsMoveAndSizeItAboutItsCentre) {
    // One step is 0.05 of the area, and a negative y goes up.
    frame.Nudge(1, -1);
    ExpectFrame(frame, QRectF(QPointF(0.15, 0.15), QPointF(0.95, 0.75)));
    // Two steps push every side out by 0.05, so the centre stays at (0.55, 0.45).
    frame.Grow(2);
    ExpectFrame(frame, QRectF(QPointF(0.1, 0.1), QPointF(1.0, 0.8)));
    // Far too many steps stop at the smallest size, 0.2 each way, still about the same centre.
    frame.Grow(-100);
    ExpectFrame(frame, QRectF(QPointF(0.45, 0.35), QPointF(0.65, 0.55)));
    EXPECT_TRUE(frame.Used());
}

TEST_F(FrameCtrlTest, ClosingAndOpeningReturnsToWhereItWasPlaced) {
    frame.PointerDown({0, 0});
    frame.PointerDrag({200, 200});
    // The first call hides the frame and the second shows it again, without the drag made before.
    frame.CloseOpen();
    EXPECT_FALSE(frame.IsShown());
    frame.CloseOpen();
    EXPECT_TRUE(frame.IsShown());
    ExpectFrame(frame, QRectF(QPointF(0.1, 0.2), QPointF(0.9, 0.8)));
}

TEST(FrameCtrlCut, IsAThousandPixelsHighAndHoldsWhatLiesUnderTheFrame) {
    // Red on the left half, blue on the right, shown over the whole 200 x 100 area.
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x) {
            picture.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    FrameCtrl frame;
    frame.InitValues({200, 100});
    frame.Select({200, 100});
    // The right half and as much again outside the area.
    frame.TriggerStart(Handle::Left, {0, 50});
    frame.Trigger({100, 50});
    frame.TriggerStart(Handle::Right, {200, 50});
    frame.Trigger({300, 50});

    const QImage cut = frame.Cut(picture, QRectF(0, 0, 200, 100));
    // The frame measures 200 x 100 pixels, so a height of 1000 makes the cut ten times as large.
    ASSERT_EQ(cut.size(), QSize(2000, 1000));
    // Pixel 500 of the cut is 100 + 500 / 10 = 150 in the area, on the blue half; 1500 is 250,
    // beyond the picture, where the ground shows.
    EXPECT_EQ(cut.pixel(500, 500), qRgb(0, 0, 255));
    EXPECT_EQ(cut.pixel(1500, 500), qRgb(255, 255, 255));

    frame.SetWhiteBackground(false);
    // Without the white ground, what lies beyond the picture stays transparent.
    EXPECT_EQ(qAlpha(frame.Cut(picture, QRectF(0, 0, 200, 100)).pixel(1500, 500)), 0);
}

TEST(FrameCtrlCut, NoFrameIsThinnerThanAnEighthOfItsArea) {
    // A frame pulled down to nothing would make a cut wider than a million pixels.
    FrameCtrl frame;
    frame.InitValues({800, 400});
    frame.Select({800, 400});
    frame.TriggerStart(Handle::Bottom, {400, 400});
    frame.Trigger({400, 0});

    // An eighth of the 800 pixels is 100, which is 0.25 of the height of 400.
    EXPECT_DOUBLE_EQ(frame.Frame().height(), 0.25);
    // A frame of 800 x 100 is eight times as wide as high, so this cut is 8000 pixels wide.
    EXPECT_EQ(frame.Cut(QImage(8, 4, QImage::Format_ARGB32), QRectF(0, 0, 800, 400)).size(), QSize(8000, 1000));
}

}  // namespace
}  // namespace ovra::test
