/*
 * Exercises the geometry helper and a handful of QML controls through what a user would notice:
 * taps, drags, pixels and positions. The geometry test is plain arithmetic and needs no bench. The
 * others put a control on the popup layer or inside a panel there, act on it through the bench's
 * screen or the item itself, and read back positions, signals or the rows on show. A control stays
 * on the stage through a StageItem local, so that local has to live until the last check.
 */
#include <QSignalSpy>

#include "support/ui/ShellBench.h"
#include "ui/controls/Stage.h"
#include "ui/dragging/ElementReplacement.h"
#include "ui/geometry/UICalc.h"
#include "ui/lists/HierarchyContainer.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

TEST(UICalcTest, APointFindsItsPixelInALetterboxedPicture) {
    // The picture is scaled by 200/400 = 0.5 to 200x50 and centred, so its top is 10 + (200 - 50)
    // / 2 = 85. Back again, (60, 95) gives ((60 - 10) * 2, (95 - 85) * 2) = (100, 20). A point
    // outside is clamped to the nearest pixel, so y stops at 99.
    const QSize picture(400, 100);
    const QRectF drawn = UICalc::ImagePositionOnScreen({10, 10, 200, 200}, picture);
    EXPECT_EQ(drawn, QRectF(10, 85, 200, 50));
    EXPECT_EQ(UICalc::ImagePixel({60, 95}, picture, drawn), QPoint(100, 20));
    EXPECT_EQ(UICalc::ImagePixel({0, 900}, picture, drawn), QPoint(0, 99));
}

class WidgetsTest : public ShellBench {
protected:
    /// `file` is below the layer's folder, such as "lists/TreeList".
    static StageItem Widget(const QString& file, const QVariantMap& properties) {
        return Stage::Show(Layer::Popup, "Ovra/Ui/" + file + ".qml", properties);
    }
};

TEST_F(WidgetsTest, ATreeRemembersWhatWasOpenAndMakesOnlyTheRowsOnShow) {
    // The null child and the number in place of a child list are malformed on purpose: neither may
    // yield a row or an expand button.
    Json root =
        Json::parse(R"({"children": [{"name": "a", "children": [{"name": "b", "children": [{"name": "c"}]}, null]},
                                             {"name": "d", "children": 7}]})");
    for (int filler = 0; filler < 500; ++filler) {
        root["children"].push_back({{"name", "x"}});
    }
    QStringList clicked;
    auto& tree = scene->Add<HierarchyContainer>();
    tree.Init(EntriesOfJsonTree(root), [&](const auto& entry) { clicked.append(entry->GetName()); });
    const StageItem list =
        Widget("lists/TreeList", {{"tree", QVariant::fromValue(&tree)}, {"width", 500}, {"height", 400}});
    const auto top = [&] { return Names(tree.CurrentInitList()).first(4).join(' '); };

    screen.Tap("Rozwiń: a");
    screen.Tap("Rozwiń: b");
    screen.Tap("c");
    screen.Screenshot("tree");
    // Closing "a" hides "b" and "c" but must not forget that "b" was open, so one tap on "a" later
    // shows all three again.
    screen.Tap("Zwiń: a");
    EXPECT_EQ(top(), "a d x x");
    screen.Tap("Rozwiń: a");
    EXPECT_EQ(top(), "a b c d");

    EXPECT_THAT(clicked, ElementsAre("c"));
    EXPECT_FALSE(screen.Find("Rozwiń: d"));
    EXPECT_LT(ControlsOf(list.Item()).size(), 20);
}

TEST_F(WidgetsTest, OnlyTheFrontmostTargetTakesADropAndOnlyOfItsKind) {
    const StageItem tile = Stage::Show(Layer::Popup, "Ovra/Ui/grid/DraggableTile.qml", {{"symbolId", sample::kWater}});
    const auto place = [](DropArea& area, int shiftID, QRectF where) {
        area.setParentItem(Stage::Instance()->LayerItem(Layer::Popup));
        area.setProperty("shiftID", shiftID);
        area.setPosition(where.topLeft());
        area.setSize(where.size());
    };
    // Both areas cover x 500 to 700, and the later sibling lies in front. A drop at 600 therefore
    // meets the foreign kind first and must not fall through to the bin; at 400 there is only the
    // bin.
    DropArea bin;
    DropArea foreign;
    place(bin, 5, {300, 0, 400, 200});
    place(foreign, 3, {500, 0, 200, 200});
    const QSignalSpy binned(&bin, &DropArea::dropped);
    const QSignalSpy entered(&foreign, &DropArea::hoverStarted);
    const QSignalSpy ended(tile->findChild<ElementReplacement*>(), &ElementReplacement::ended);

    screen.Drag({50, 50}, {600, 100});
    EXPECT_EQ(binned.size() + entered.size(), 0);
    screen.Drag({50, 50}, {400, 100});
    EXPECT_EQ(binned.size(), 1);
    EXPECT_FALSE(bin.ContainsDrag());
    // A refused drag ends as well, so two drags give two signals.
    EXPECT_EQ(ended.size(), 2);
}

TEST_F(WidgetsTest, ASlideThatIsHiddenMidwayComesToRest) {
    const StageItem slide = Widget("widgets/SimpleAnimation", {{"withAlphaFading", true}, {"animationDelay", 60}});
    const QQuickItem* content = slide->childItems().first();
    EXPECT_EQ(std::pair(content->x(), content->opacity()), std::pair(-50.0, 0.0));
    slide->setVisible(false);
    EXPECT_EQ(std::pair(content->x(), content->opacity()), std::pair(0.0, 1.0));
}

TEST_F(WidgetsTest, ALineThatIsTooLongBeginsToScroll) {
    const StageItem line = Widget("widgets/HorizontalTextPresentation", {{"text", QString(200, 'w')}, {"width", 100}});
    EXPECT_TRUE(StepUntil([&] { return line->childItems().first()->x() < 0; }));
}

TEST_F(WidgetsTest, TheRightHandleResizesItsPanel) {
    QQuickItem panel(Stage::Instance()->LayerItem(Layer::Popup));
    panel.setSize({300, 300});
    const StageItem handle = Stage::Create(&panel, "Ovra/Ui/widgets/Expander.qml");
    // The pointer moves by (200, 20), and only the horizontal part counts: 300 + 200 = 500.
    screen.Drag({300, 150}, {500, 170});
    EXPECT_EQ(panel.size(), QSizeF(500, 300));
}

}  // namespace
}  // namespace ovra::test
