/*
 * Checks the base class for picture tools: how it takes in a picture, what ground it lays beneath,
 * and how it fits the picture into its room. CountingSheet stands in for a real tool and counts
 * its OnRun calls, one for each opening.
 */
#include <QSignalSpy>

#include <gmock/gmock.h>

#include "imaging/sheet/Sheet.h"

namespace ovra::test {
namespace {

class CountingSheet : public Sheet {
public:
    int runs = 0;

protected:
    void OnRun() override { ++runs; }
};

TEST(SheetTest, ACopyLiesOnWhiteAndLeavesTheCallersPictureAsItWas) {
    QImage given(2, 1, QImage::Format_ARGB32);
    given.setPixel(0, 0, qRgba(255, 0, 0, 128));
    given.setPixel(1, 0, qRgba(0, 0, 0, 0));
    // A deep copy, so it shares no pixels with the picture handed to the sheet.
    const QImage before = given.copy();
    CountingSheet sheet;

    sheet.OpenSelf(given, true);

    // Exact blending would give 255 * 127 / 255 = 127 for green and blue; 126 pins the rounding
    // that the sheet really uses.
    EXPECT_EQ(sheet.Texture().pixel(0, 0), qRgb(255, 126, 126));
    EXPECT_EQ(sheet.Texture().pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(given, before);
    EXPECT_TRUE(sheet.IsShown());
    EXPECT_EQ(sheet.runs, 1);

    sheet.loadWhiteBackground = false;
    sheet.OpenSelf(given, true);
    EXPECT_EQ(sheet.Texture().pixel(1, 0), qRgba(0, 0, 0, 0));
    sheet.OpenSelf(given, false);
    EXPECT_EQ(sheet.Texture().pixel(0, 0), qRgba(255, 0, 0, 128));
    EXPECT_EQ(sheet.runs, 3);
}

TEST(SheetTest, ANewSheetIsWhiteAndFitsIntoItsRoomKeepingItsAspect) {
    CountingSheet sheet;
    QSignalSpy fitted(&sheet, &Sheet::fitted);
    sheet.SetAreaSize({600, 400});

    sheet.OpenSelf(1024, 1024);
    EXPECT_EQ(sheet.Texture().size(), QSize(1024, 1024));
    EXPECT_EQ(sheet.Texture().pixel(1023, 1023), qRgb(255, 255, 255));
    EXPECT_EQ(sheet.FittedSize(), QSizeF(400, 400));
    // The smaller ratio wins: min(600 / 1024, 400 / 1024) = 0.390625.
    EXPECT_DOUBLE_EQ(sheet.ScaleFactor(), 0.390625);

    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    sheet.OpenSelf(wide, false);
    EXPECT_EQ(sheet.FittedSize(), QSizeF(600, 200));
    // min(600 / 300, 400 / 100) = 2, so small pictures are enlarged too.
    EXPECT_DOUBLE_EQ(sheet.ScaleFactor(), 2);

    // A room that changes refits the picture that is open.
    sheet.SetAreaSize({150, 400});
    EXPECT_EQ(sheet.FittedSize(), QSizeF(150, 50));
    EXPECT_EQ(sheet.Adjust({30, 30}), QSizeF(30, 10));
    // Two room changes and two openings came before; a lower bound lets extra signals pass.
    EXPECT_GE(fitted.count(), 4);
}

}  // namespace
}  // namespace ovra::test
