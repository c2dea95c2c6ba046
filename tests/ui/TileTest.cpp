/*
 * Tests a tile at three levels: the CellLook that LookOf derives from an entry, the tile on the
 * stage as settings and taps change it, and the pictures RenderCanvas makes of it. Renders answer
 * later through the method from Keep, which collects them in pictures, so a test steps until the
 * expected number is there. Pixels are then compared with the colours of the sample pictures.
 */
#include <QSignalSpy>
#include <QTest>

#include "GridBench.h"
#include "data/user/SymbolMarks.h"
#include "ui/colours/ColorsController.h"
#include "ui/controls/SymbolImage.h"
#include "ui/grid/EditContainerElement.h"
#include "ui/offscreen/RenderCanvas.h"

namespace ovra::test {
namespace {

using namespace sample;

const QString kTile = "Ovra/Ui/grid/ContainerElement.qml";

class TileTest : public GridBench {
protected:
    static StageItem Tile(int symbol) { return Stage::Show(Layer::Dialog, kTile, {{"symbolId", symbol}}); }
    static CellLook Look(const StageItem& tile) { return qobject_cast<GridElement*>(tile.Item())->Look(); }

    /// Collects every picture that a render gives.
    Texture2DMethod Keep() {
        return [this](const QImage& picture) { pictures.append(picture); };
    }

    QList<QImage> pictures;
};

TEST_F(TileTest, ItsLookFollowsTheEntry) {
    const QColor nouns = ColorsController::Instance()->GetMyColor(Symbol(kWater).type);
    EXPECT_EQ(LookOf(Symbol(kWater), {}).frame, nouns);
    EXPECT_TRUE(LookOf(Symbol(kFood), {}).folder);
    EXPECT_FALSE(LookOf(Symbol(kFood), {.respectHierarchy = false}).folder);

    PictogramReference reference(7, kWater, Data::GetCurrentView().get());
    reference.bgColor = 3;
    // Twenty characters still fit. With one more, the label keeps 18 and adds three dots.
    reference.renamed = QString(20, 'a');
    EXPECT_EQ(LookOf(reference, {}).Label(), reference.renamed);
    reference.renamed += 'a';
    EXPECT_EQ(LookOf(reference, {}).Label(), QString(18, 'a') + "...");
    // The colour of the reference counts only when referenceHierarchy asks for it.
    EXPECT_EQ(LookOf(reference, {}).fill, Qt::white);
    EXPECT_EQ(LookOf(reference, {.referenceHierarchy = true}).fill, ColorsController::Palette()[3]);

    // The entry still has its new name, but a deleted symbol shows neither text nor picture.
    reference.pictogramID = -55;
    EXPECT_EQ(LookOf(reference, {}).text, "") << "a deleted symbol";
    EXPECT_EQ(LookOf(reference, {}).symbolId, kNoSymbol);

    // A word typed by the user: it has no symbol to show, so its text stays even where texts are
    // hidden.
    PictogramReference typed(0, kRootSymbol, nullptr);
    typed.renamed = "Burek";
    const CellLook word = LookOf(typed, {.textIsHidden = true});
    EXPECT_TRUE(word.showsText && !word.showsPicture);
    EXPECT_EQ(word.symbolId, kNoSymbol);
}

TEST_F(TileTest, OneOnShowFollowsTheSettings) {
    const StageItem tile = Tile(kWater);
    const auto choose = [](const QString& setting, int index) {
        Choose(setting, Settings::Get<VariantsObj>(setting)->variants[index]);
    };
    // The board registers it.
    Settings::Add(VariantsObj("pictogram_display", {"text_bottom", "text_top", "no_text"}), {"viewSettings"});
    // The tile is already on show, so it must pick up all three choices: capitals, no text and no
    // colour code.
    choose("charCapital", 1);
    choose("pictogram_display", 2);
    choose("colorCode", 2);

    EXPECT_FALSE(screen.Shows("WODA"));
    EXPECT_TRUE(screen.Find("WODA")) << "it keeps its name for a screen reader";
    EXPECT_FALSE(Look(tile).IsFramed());
}

TEST_F(TileTest, HoldingOneOpensItsSymbol) {
    struct Enlarger : SymbolEnlarger {
        void Enlarge(int symbolID) override { opened.append(symbolID); }
        QList<int> opened;
    } enlarger;
    const StageItem tile = Tile(kWater);
    screen.Tap(Look(tile).text);
    screen.Hold(Look(tile).text);
    // One entry for a tap and a hold: the tap alone opens nothing.
    EXPECT_THAT(enlarger.opened, testing::ElementsAre(kWater));
}

TEST_F(TileTest, HidingItsSymbolIsSavedAndCanBeUndone) {
    const StageItem tile = Tile(kWater);
    const auto flipAndReload = [&] {
        EditContainerElement::HideElement(*qobject_cast<GridElement*>(tile.Item()));
        // Set by hand so that a false afterwards can come only from the saved marks that
        // LoadVisibles reads. The first call saves the symbol as hidden, the second as visible.
        Symbol(kWater).visible = true;
        SymbolMarks::LoadVisibles();
        return Symbol(kWater).visible;
    };
    EXPECT_FALSE(flipAndReload());
    EXPECT_TRUE(flipAndReload());
}

TEST_F(TileTest, AScreenMarksAndBlanksItsCells) {
    int selected = 0;
    GridSetup setup = Numbered(PaginationStyle::none);
    // Decides the look of each cell from selected, so after a change RefreshCells has to ask it
    // again.
    setup.cellTemplate.adjust = [&](const GridElement& cell, CellLook& look) {
        look.selectMode = true;
        look.marked = cell.GetID() == selected;
        look.blank = cell.GetID() == 2;
    };
    QObject::connect(grid, &GridContainer::checkmarkClicked, [&](const GridElement* cell) {
        selected = cell->GetID();
        grid->RefreshCells();
    });
    Show(setup);

    screen.Tap("Zaznacz: e3");
    EXPECT_TRUE(grid->Elements()[2]->Look().marked);
    // Ticking a cell does not make it the current one.
    EXPECT_EQ(grid->GetCurrentID(), 0);
    EXPECT_FALSE(screen.Find("e2"));
    // The grid outlives this function, while adjust refers to selected on its stack, so the cells
    // go first.
    grid->Clear();
}

TEST_F(TileTest, RendersWaitForTheirPicturesAndAnswerOnce) {
    RenderCanvas::Render(&owner, kTile, {{"symbolId", kWater}, {"width", 100}, {"height", 200}}, {.height = 1000},
                         Keep());
    RenderCanvas::Render(&owner, kTile, {{"symbolId", kJuice}, {"width", 100}, {"height", 100}},
                         {.width = 600, .height = 200, .background = Qt::gray}, Keep());
    // A tile without width cannot be drawn, yet it answers, with a null picture.
    RenderCanvas::Render(&owner, kTile, {{"width", 0}}, {.height = 100}, Keep());
    // The owner dies at the end of this statement, so this render must not answer: three pictures
    // come from four calls.
    RenderCanvas::Render(std::make_unique<QObject>().get(), kTile, {}, {.height = 100}, Keep());
    ASSERT_TRUE(StepUntil([&] { return pictures.size() == 3; }));
    // Time for a second answer, which the count below would reveal.
    StepFrames(5);

    // Answers may come in any order. By height the null picture is first, then 200, then 1000.
    std::ranges::sort(pictures, {}, &QImage::height);
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_TRUE(pictures[0].isNull());
    // The square tile grows to 200 x 200 and sits in the middle of 600, from x = 200 to 400. So x
    // = 300 hits the picture and x = 100 the grey background.
    EXPECT_EQ(pictures[1].pixel(300, 80), PictureColor(kJuice).rgb());
    EXPECT_EQ(pictures[1].pixel(100, 80), QColor(Qt::gray).rgb());
    EXPECT_EQ(pictures[2].size(), QSize(500, 1000));
    EXPECT_EQ(pictures[2].pixel(250, 400), PictureColor(kWater).rgb());
    // At a height of 1000 the width would be 8000; it is held to 2048, and the height shrinks with
    // it to 256.
    EXPECT_EQ((RenderTarget{.height = 1000}.SizeFor({4000, 500})), QSize(2048, 256));
}

TEST_F(TileTest, ARenderOfTheScreenLeavesOutWhatItIsToldTo) {
    const StageItem tile = Tile(kWater);
    auto* picture = tile->findChild<SymbolImage*>();
    // Items are left out by their object name, so the picture is given one.
    picture->setObjectName("Suggestions");
    for (const QStringList& leftOut : {QStringList(), QStringList("Suggestions")}) {
        const qsizetype before = pictures.size();
        RenderCanvas::Render(&owner, *tile.Item(), leftOut, {.height = 280}, Keep());
        // Waiting for each render keeps the order: pictures[0] is the full one, pictures[1] the
        // one without the picture.
        ASSERT_TRUE(StepUntil([&] { return pictures.size() > before; }));
    }

    EXPECT_EQ(pictures[0].pixel(120, 100), PictureColor(kWater).rgb());
    EXPECT_EQ(pictures[1].pixel(120, 100), QColor(Qt::white).rgb());
    // The item on the screen must be as visible after the render as before.
    EXPECT_EQ(picture->opacity(), 1);
}

TEST_F(TileTest, ARenderOfTheScreenShowsNoFrameOfThePointerUntilItMoves) {
    const StageItem tile = Tile(kWater);
    auto* control = qobject_cast<Selectable*>(tile.Item());
    const QPoint centre = control->Rectangle().center().toPoint();
    for (const QPoint mouse : {QPoint(1270, 790), centre}) {
        QTest::mouseMove(&window, mouse);
        screen.Settle();
        // Makes sure that the second round really starts hovered; otherwise two equal pictures
        // would prove nothing.
        ASSERT_EQ(control->IsHovered(), mouse == centre);
        const qsizetype before = pictures.size();
        RenderCanvas::Render(&owner, *tile.Item(), {}, {.height = 280}, Keep());
        ASSERT_TRUE(StepUntil([&] { return pictures.size() > before; }));
    }
    EXPECT_EQ(pictures[1], pictures[0]);
    // The pointer still rests on the tile, but the hover dropped for the render comes back only
    // with the next movement, here of three pixels.
    EXPECT_FALSE(control->IsHovered());

    QTest::mouseMove(&window, centre + QPoint(3, 3));
    screen.Settle();
    EXPECT_TRUE(control->IsHovered());
}

}  // namespace
}  // namespace ovra::test
