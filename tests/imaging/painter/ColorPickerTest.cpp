#include <gmock/gmock.h>

#include "imaging/colour/ColorCalc.h"
#include "imaging/colour/ColorPicker.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {
namespace {

TEST(ColorCalcTest, HueRunsFromAboveZeroToSixWithRedAtSixAndGreyAtZero) {
    struct Case {
        QColor colour;
        double h, s, l;
    };
    const QList<Case> cases{
        {Qt::red, 6, 1, 0.5},
        {Qt::yellow, 1, 1, 0.5},
        {Qt::green, 2, 1, 0.5},
        {Qt::blue, 4, 1, 0.5},
        {Qt::magenta, 5, 1, 0.5},
        {Qt::white, 0, 0, 1},
        {QColor(128, 128, 128), 0, 0, 128 / 255.0},
        {QColor(128, 0, 0), 6, 1, 64 / 255.0},
    };
    for (const Case& c : cases) {
        const ColorCalc::HSV hsl = ColorCalc::GetHSV(c.colour);
        EXPECT_NEAR(hsl.h, c.h, 1e-9) << c.colour.name().toStdString();
        EXPECT_NEAR(hsl.s, c.s, 1e-2) << c.colour.name().toStdString();
        EXPECT_NEAR(hsl.l, c.l, 1e-2) << c.colour.name().toStdString();
    }
}

TEST(ColorCalcTest, BrightnessDarkensBelowAHalfAndLightensAbove) {
    const QColor orange(255, 128, 0);
    EXPECT_EQ(ColorCalc::GetColorWithNewBrightness(orange, 0.5).rgb(), orange.rgb());
    EXPECT_EQ(ColorCalc::GetColorWithNewBrightness(orange, 0).rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(ColorCalc::GetColorWithNewBrightness(orange, 1).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(ColorCalc::GetColorWithNewBrightness(orange, 0.25).rgb(), QColor(128, 64, 0).rgb());
}

TEST(ColorCalcTest, ThePlaneHasHueAcrossAndSaturationUpwardsAtHalfLightness) {
    const QImage plane = ColorCalc::Plane({360, 100});
    const QColor topLeft = plane.pixelColor(0, 0);
    EXPECT_GT(topLeft.red(), 250);
    EXPECT_LT(topLeft.blue(), 10);
    EXPECT_NEAR(ColorCalc::GetHSV(plane.pixelColor(120, 0)).h, 2, 0.05);
    EXPECT_NEAR(ColorCalc::GetHSV(plane.pixelColor(240, 0)).h, 4, 0.05);
    EXPECT_LT(ColorCalc::GetHSV(plane.pixelColor(120, 99)).s, 0.02);
    EXPECT_NEAR(ColorCalc::GetHSV(plane.pixelColor(120, 50)).l, 0.5, 0.01);
    EXPECT_EQ(qAlpha(plane.pixel(359, 99)), 255);
}

class ColorPickerTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        picker = &built.Add<ColorPicker>();
    }

    void Open(const QColor& colour) {
        ColorPicker::Run(colour, [this](const QColor& chosen) { answers.append(chosen); });
        screen.Settle();
    }

    ColorPicker* picker = nullptr;
    QList<QColor> answers;
};

TEST_F(ColorPickerTest, OpeningPlacesTheMarkerAndKeepsTheColour) {
    Open(Qt::red);
    EXPECT_EQ(picker->Marker(), QPointF(1, 0));
    EXPECT_DOUBLE_EQ(picker->Brightness(), 0.5);
    screen.Tap("Gotowe");
    Open(Qt::white);
    EXPECT_DOUBLE_EQ(picker->Marker().y(), 1);
    EXPECT_DOUBLE_EQ(picker->Brightness(), 1);
    Open(QColor(12, 200, 99));
    screen.Tap("Gotowe");
    EXPECT_THAT(answers, testing::ElementsAre(QColor(Qt::red), QColor(12, 200, 99)));
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_TRUE(picker->Plane().isNull());
}

TEST_F(ColorPickerTest, ThePlanePreviewsWhileMovedAndChoosesOnTheLift) {
    Open(Qt::black);
    picker->TakeColor({0.5, 0.1}, false);
    EXPECT_EQ(picker->Chosen(), QColor(Qt::black));
    EXPECT_NE(picker->Sample(), QColor(Qt::black));
    // Beside the plane the marker goes back.
    picker->TakeColor({1.2, 0.1}, false);
    EXPECT_EQ(picker->Marker(), QPointF(0, 1));
    picker->TakeColor({1 / 3.0, 0}, true);
    EXPECT_NEAR(ColorCalc::GetHSV(picker->Chosen()).h, 2, 0.05);
    EXPECT_DOUBLE_EQ(picker->Brightness(), 0.5);

    // The brightness leaves the marker; a channel moves it and sets the brightness to the new lightness.
    const QPointF marker = picker->Marker();
    picker->GrayscaleSliderChanged(0);
    EXPECT_EQ(picker->Chosen().rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(picker->Marker(), marker);
    picker->GrayscaleSliderChanged(1);
    EXPECT_EQ(picker->Chosen().rgb(), QColor(Qt::white).rgb());
    picker->ColorSliderChanged(ColorPicker::B, 0);
    EXPECT_EQ(picker->Chosen().rgb(), QColor(255, 255, 0).rgb());
    EXPECT_NEAR(picker->Marker().x(), 1 / 6.0, 1e-9);
    EXPECT_DOUBLE_EQ(picker->Brightness(), 0.5);
}

TEST_F(ColorPickerTest, TypedNumbersAreHeldWithinTheirRangeAndTheButtonsStep) {
    Open(Qt::black);
    struct Case {
        QString typed;
        int red;
    };
    for (const auto& [typed, red] :
         {Case{"128", 128}, Case{"letters", 128}, Case{"999", 255}, Case{"-4", 0}, Case{"", 0}, Case{" 7 ", 7}}) {
        picker->ColorFieldValueChanged(ColorPicker::R, typed);
        EXPECT_EQ(picker->Red(), red) << typed.toStdString();
    }
    screen.Tap("Więcej: Zielony");
    screen.Tap("Więcej: Zielony");
    EXPECT_EQ(picker->Green(), 2 * ColorPicker::kChannelStep);
    screen.Tap("Mniej: Jasność");
    EXPECT_LT(picker->Brightness(), ColorCalc::GetHSV(QColor(7, 30, 0)).l);
}

}  // namespace
}  // namespace ovra::test
