/*
 * Checks the colour picker, from the image of its plane to its open dialog. The marker stands for
 * hue and saturation, the brightness for lightness, and the channels for the same colour in red,
 * green and blue, so a change to one has to show in the others. The tests change them through the
 * picker's methods or its buttons and compare marker, brightness and chosen colour; the callback
 * collects what is confirmed.
 */
#include <gmock/gmock.h>

#include "imaging/colour/ColorPicker.h"
#include "support/ui/ShellBench.h"
#include "ui/colours/ColorCalc.h"

namespace ovra::test {
namespace {

TEST(ColorPlaneTest, ThePlaneHasHueAcrossAndSaturationUpwardsAtHalfLightness) {
    // One column for each degree of hue and one row for each percent of saturation. Hue is
    // measured in sixths of the circle, so column 120 is 2 and column 240 is 4.
    const QImage plane = ColorPicker::DrawPlane({360, 100});
    const QColor topLeft = plane.pixelColor(0, 0);
    EXPECT_GT(topLeft.red(), 250);
    EXPECT_LT(topLeft.blue(), 10);
    EXPECT_NEAR(ColorCalc::GetHSV(plane.pixelColor(120, 0)).hue, 2, 0.05);
    EXPECT_NEAR(ColorCalc::GetHSV(plane.pixelColor(240, 0)).hue, 4, 0.05);
    // The lowest row is almost, but not always exactly, without saturation, hence a small limit
    // instead of zero.
    EXPECT_LT(ColorCalc::GetHSV(plane.pixelColor(120, 99)).saturation, 0.02);
    EXPECT_NEAR(ColorCalc::GetHSV(plane.pixelColor(120, 50)).lightness, 0.5, 0.01);
    EXPECT_EQ(qAlpha(plane.pixel(359, 99)), 255);
}

class ColorPickerTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        picker = &built.Add<ColorPicker>();
    }

    // Opens the picker and lets the scene settle, so that its buttons can be tapped right away.
    // The answer is recorded only once it is confirmed.
    void Open(const QColor& colour) {
        ColorPicker::Run(colour, [this](const QColor& chosen) { answers.append(chosen); });
        screen.Settle();
    }

    ColorPicker* picker = nullptr;
    QList<QColor> answers;
};

TEST_F(ColorPickerTest, OpeningPlacesTheMarkerAndKeepsTheColour) {
    Open(Qt::red);
    // Red lies at both ends of the hue axis; the marker takes the right one.
    EXPECT_EQ(picker->Marker(), QPointF(1, 0));
    EXPECT_DOUBLE_EQ(picker->Brightness(), 0.5);
    screen.Tap("Gotowe");
    Open(Qt::white);
    // White has no hue, so only the height of the marker is checked.
    EXPECT_DOUBLE_EQ(picker->Marker().y(), 1);
    EXPECT_DOUBLE_EQ(picker->Brightness(), 1);
    // Opened over the unconfirmed white. The list below lacks white, so a replaced request gives
    // no answer.
    Open(QColor(12, 200, 99));
    screen.Tap("Gotowe");
    EXPECT_THAT(answers, testing::ElementsAre(QColor(Qt::red), QColor(12, 200, 99)));
    EXPECT_FALSE(picker->IsOpen());
    // The image of the plane is given up on closing.
    EXPECT_TRUE(picker->Plane().isNull());
}

TEST_F(ColorPickerTest, TheHandleStaysWholeInsideThePlaneAtItsCorners) {
    // Red lies at the top right corner, white at the bottom left, and a green in between.
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::white), QColor(12, 200, 99)}) {
        Open(colour);
        // Collected anew for each colour, after the picker has opened, because only visible items
        // are listed.
        const QList<QQuickItem*> items = VisibleItems(window.contentItem());
        const auto named = [&items](const QString& name) {
            const auto found = std::ranges::find(items, name, &QObject::objectName);
            return found == items.end() ? nullptr : *found;
        };
        const QQuickItem* plane = named("colourPlane");
        const QQuickItem* handle = named("colourHandle");
        ASSERT_TRUE(plane && handle);
        // Brought into the plane's coordinates, so that the whole handle can be compared and not
        // just its centre.
        const QRectF inPlane = handle->mapRectToItem(plane, handle->boundingRect());
        EXPECT_TRUE(QRectF(0, 0, plane->width(), plane->height()).contains(inPlane))
            << colour.name().toStdString() << ": " << inPlane.x() << ", " << inPlane.y();
        screen.Tap("Gotowe");
    }
}

TEST_F(ColorPickerTest, ThePlanePreviewsWhileMovedAndChoosesOnTheLift) {
    Open(Qt::black);
    // `false` means that the finger is still down: the sample follows, the chosen colour stays.
    picker->TakeColor({0.5, 0.1}, false);
    EXPECT_EQ(picker->Chosen(), QColor(Qt::black));
    EXPECT_NE(picker->Sample(), QColor(Qt::black));
    // Beside the plane the marker goes back.
    picker->TakeColor({1.2, 0.1}, false);
    // Back to the place of the chosen black, which has no saturation and so lies at the bottom.
    EXPECT_EQ(picker->Marker(), QPointF(0, 1));
    picker->TakeColor({1 / 3.0, 0}, true);
    EXPECT_NEAR(ColorCalc::GetHSV(picker->Chosen()).hue, 2, 0.05);
    // The plane shows colours at half lightness, so choosing on it sets the brightness to 0.5,
    // whatever it was before.
    EXPECT_DOUBLE_EQ(picker->Brightness(), 0.5);

    // The brightness leaves the marker; a channel moves it and sets the brightness to the new lightness.
    const QPointF marker = picker->Marker();
    picker->GrayscaleSliderChanged(0);
    // Compared as rgb() because QColor's own comparison also looks at the colour model and at
    // finer steps than 8 bits.
    EXPECT_EQ(picker->Chosen().rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(picker->Marker(), marker);
    picker->GrayscaleSliderChanged(1);
    EXPECT_EQ(picker->Chosen().rgb(), QColor(Qt::white).rgb());
    // White without its blue is (255, 255, 0), yellow: a sixth of the way round the hues and half
    // lightness.
    picker->ColorSliderChanged(ColorPicker::B, 0);
    EXPECT_EQ(picker->Chosen().rgb(), QColor(255, 255, 0).rgb());
    // The colour arithmetic works in single precision.
    EXPECT_NEAR(picker->Marker().x(), 1 / 6.0, 1e-6);
    EXPECT_DOUBLE_EQ(picker->Brightness(), 0.5);
}

TEST_F(ColorPickerTest, TypedNumbersAreHeldWithinTheirRangeAndTheButtonsStep) {
    Open(Qt::black);
    struct Case {
        QString typed;
        int red;
    };
    // The cases build on each other: "letters" is no number and keeps the 128 set just before, 999
    // and -4 are held at the ends of the range, and blanks around a number are ignored. Red ends
    // at 7.
    for (const auto& [typed, red] :
         {Case{"128", 128}, Case{"letters", 128}, Case{"999", 255}, Case{"-4", 0}, Case{"", 0}, Case{" 7 ", 7}}) {
        picker->ColorFieldValueChanged(ColorPicker::R, typed);
        EXPECT_EQ(picker->Red(), red) << typed.toStdString();
    }
    screen.Tap("Więcej: Zielony");
    screen.Tap("Więcej: Zielony");
    EXPECT_EQ(picker->Green(), 2 * ColorPicker::kChannelStep);
    screen.Tap("Mniej: Jasność");
    // Before this tap the colour has red 7 from the last typed number and green from the two taps.
    // Its lightness is (30 + 0) / 2 / 255, about 0.06, and one step down must go below that.
    EXPECT_LT(picker->Brightness(), ColorCalc::GetHSV(QColor(7, 30, 0)).lightness);
}

}  // namespace
}  // namespace ovra::test
