/*
 * Checks how word types map to colour categories under each setting, how skinned pictures are
 * recoloured, and the arithmetic of colours. The first two parts run on the full shell, since they
 * need the settings and a QML engine; the arithmetic needs neither.
 */
#include <QQmlComponent>

#include "settings/Settings.h"
#include "support/ui/ShellBench.h"
#include "ui/colours/ColorCalc.h"
#include "ui/colours/ColorsController.h"
#include "ui/colours/SkinController.h"
#include "ui/controls/Stage.h"

namespace ovra::test {
namespace {

using ColorsTest = ShellBench;

TEST_F(ColorsTest, TheKeyFollowsTheSetting) {
    const ColorsController& colors = *ColorsController::Instance();
    // Each case is the setting's index, the word type and the category expected. The same type
    // changes its category with the setting: 11 is "people" under 0 and "nouns" under 1. Types
    // outside the known ones, such as -1, fall back to "miscellaneous".
    const std::vector<std::tuple<int, int, QString>> cases{
        {0, 11, "people"}, {0, 10, "descriptions"}, {0, 4, "miscellaneous"},  {0, -1, "miscellaneous"},
        {1, 11, "nouns"},  {1, 3, "adjectives"},    {1, 12, "miscellaneous"}, {2, 7, "questions"}};
    for (const auto& [code, type, category] : cases) {
        Choose("colorCode", Settings::Get<VariantsObj>("colorCode")->variants.at(code));
        EXPECT_EQ(colors.GetMyTypeNamePlural(type), category);
        EXPECT_EQ(colors.HasBorders(), code != 2);
    }
    // The size is the first index beyond the last colour, where white is given.
    const int pastThePalette = static_cast<int>(ColorsController::Palette().size());
    EXPECT_EQ(ColorsController::GetReferenceColorByID(pastThePalette), QColor(Qt::white));
}

TEST_F(ColorsTest, SkinnedPicturesTakeTheSkinAndEveryLaterColourAndOnlyAnOutlineIsSwitched) {
    const auto make = [](const QByteArray& qml) {
        QQmlComponent component(&Stage::Instance()->Engine());
        component.setData("import QtQuick\n" + qml, {});
        // `create` hands its object to the caller, so the pointer owns it. Broken QML gives null,
        // which the assertion below catches.
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(component.create()));
    };
    const auto outlined = make("Rectangle { property bool outline: true }");
    const auto plain = make("Rectangle {}");
    auto gone = make("Rectangle {}");
    ASSERT_TRUE(outlined && plain && gone);
    {
        // The controller lives only in this block, but the list of pictures outlasts it: the
        // change to red further down still reaches them.
        const SkinController skin(Qt::yellow, false);
        for (QQuickItem* picture : {outlined.get(), plain.get(), gone.get()}) {
            SkinController::AddToList(picture);
        }
        EXPECT_EQ(outlined->property("color").value<QColor>(), QColor(Qt::yellow));
        EXPECT_FALSE(outlined->property("outline").toBool());
        // Setting an undeclared property on a QObject would add it as a dynamic one, so this shows
        // that the outline is set only where it exists.
        EXPECT_FALSE(plain->property("outline").isValid());
    }
    // Destroyed while still on the list, so the next change of colour has to pass over it.
    gone.reset();
    SkinController::ChangeColor(Qt::red);
    EXPECT_EQ(outlined->property("color").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(plain->property("color").value<QColor>(), QColor(Qt::red));
}

TEST(ColorCalc, CountsHueInSixthsAndMixesTowardsWhiteOrBlack) {
    // One unit is 60 degrees: green at 120 is 2 and magenta at 300 is 5. Red counts as 6 and not
    // 0, which keeps it apart from white, which has no hue.
    for (const auto& [color, hue] :
         {std::pair{Qt::red, 6.0F}, {Qt::green, 2.0F}, {Qt::magenta, 5.0F}, {Qt::white, 0.0F}}) {
        EXPECT_FLOAT_EQ(ColorCalc::GetHSV(color).hue, hue);
    }
    const QColor blue(50, 100, 150, 128);
    // Above one half the colour moves towards white: 0.9 leaves a fifth of the distance, so 50
    // becomes 255 - 205 * 0.2 = 214, and the result is opaque. Below it the colour is scaled
    // towards black: 0.25 halves each part, 50 to 25, and the alpha of 128 stays.
    EXPECT_EQ(ColorCalc::GetColorWithNewBrightness(blue, 0.9F).rgba(), qRgba(214, 224, 234, 255));
    EXPECT_EQ(ColorCalc::GetColorWithNewBrightness(blue, 0.25F).rgba(), qRgba(25, 50, 75, 128));
    // 0.999 * 255 is 254.7, and the fraction is cut off, not rounded.
    EXPECT_EQ(ColorCalc::ToDec(0.999F), 254);
}

}  // namespace
}  // namespace ovra::test
