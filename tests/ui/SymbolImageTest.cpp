/*
 * Shows a SymbolImage on the stage, changes its symbol and compares the pixel in its middle with
 * the colour of the sample picture. The picture arrives some frames later, so tests step until
 * IsReady.
 */
#include "data/images/OwnPictures.h"
#include "support/data/DataBench.h"
#include "support/ui/TestStage.h"
#include "ui/controls/Stage.h"
#include "ui/controls/SymbolImage.h"

namespace ovra::test {
namespace {

class SymbolImageTest : public TestStage, public DataBench {
protected:
    void Build(Scene& built) override {
        AddTo(built);
        DataBench::Build(built);
    }
    // The log is read last, so that warnings raised while the data goes count too.
    void TearDown() override {
        DataBench::TearDown();
        ExpectNoQmlWarnings(log);
    }

    QRgb MiddleOf(const QQuickItem& item) {
        return window.grabWindow().pixel(item.mapToScene(item.boundingRect().center()).toPoint());
    }
};

TEST_F(SymbolImageTest, ItFollowsItsSymbolAndNeverShowsTheFormerOne) {
    const int first = AddOwnSymbol("mama");
    const int second = AddOwnSymbol("tata");
    const int bare = AddOwnSymbol("kot");
    GivePicture(first);
    GivePicture(second);
    const StageItem shown = Stage::Show(Layer::Screen, "Ovra/Ui/controls/SymbolImage.qml", {{"symbolId", first}});
    auto& image = dynamic_cast<SymbolImage&>(*shown.Item());
    image.setSize({200, 120});
    ASSERT_TRUE(StepUntil([&] { return image.IsReady(); }));
    EXPECT_EQ(MiddleOf(image), sample::PictureColor(first).rgb());

    image.setProperty("symbolId", second);
    // Checked before any frame is stepped: the former picture must go at once, not when the next
    // arrives.
    EXPECT_FALSE(image.IsReady());
    EXPECT_NE(MiddleOf(image), sample::PictureColor(first).rgb());
    ASSERT_TRUE(StepUntil([&] { return image.IsReady(); }));
    EXPECT_EQ(MiddleOf(image), sample::PictureColor(second).rgb());

    image.setProperty("symbolId", bare);
    EXPECT_TRUE(image.IsMissing());
    QImage photo(200, 200, QImage::Format_RGB32);
    photo.fill(Qt::black);
    // The symbolId stays the same, so the image has to notice the new picture by itself.
    OwnPictures::Write(&owner, Symbol(bare), photo);
    ASSERT_TRUE(StepUntil([&] { return image.IsReady() && !image.IsMissing(); }));
    EXPECT_EQ(MiddleOf(image), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace ovra::test
