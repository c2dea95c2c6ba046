/*
 * Drives the painter by direct calls instead of input events and reads the outcome from its
 * texture, its history and its answers. Painting reports a pointer that is down at a screen point
 * and StopPainting lifts it; Drag joins the two, while tests that interrupt a gesture call them by
 * hand. Strokes change the texture at once, shapes wait as a layer until accepted or cancelled,
 * and a fill goes on after the call that began it, so those tests step frames until it has
 * finished.
 */
#include <gmock/gmock.h>

#include "support/imaging/PainterBench.h"

namespace ovra::test {
namespace {

constexpr QRgb kBlue = 0xFF0000FF;

/// The painter in a room of 600 x 400 at (100, 50), on a white 1000 x 1000 picture: it is shown 400 x 400 from
/// (200, 50), 0.4 of a pixel to a unit.
class PainterTest : public PainterBench {
protected:
    void SetUp() override {
        PainterBench::SetUp();
        StepFrames();
        // After the screen has given it its own room, which no resize changes here.
        painter->SetAreaRect({100, 50, 600, 400});
    }

    /// The screen's point over a pixel of the picture, through the geometry of this moment.
    [[nodiscard]] QPointF Over(QPointF pixel) const {
        // Painting takes the same coordinates as PictureRect, so no mapping to the window is
        // needed. In the fixture's opening geometry pixel 100 lies at x = 200 + 100.5 * 0.4 =
        // 240.2.
        const QRectF shown = painter->PictureRect();
        const QSize size = painter->Texture().size();
        return {shown.left() + (pixel.x() + 0.5) * shown.width() / size.width(),
                shown.top() + (pixel.y() + 0.5) * shown.height() / size.height()};
    }

    // Each point is mapped just before it is painted, and the pointer is lifted at the end, so a
    // single point makes a complete dab.
    void Drag(std::initializer_list<QPointF> pixels) {
        for (const QPointF pixel : pixels) {
            painter->Painting(Over(pixel));
        }
        painter->StopPainting();
    }

    [[nodiscard]] QRgb At(int x, int y) const { return painter->Texture().pixel(x, y); }
};

TEST_F(PainterTest, OpensWithThePenAndNoHistoryAndPaintsFromTheNextFrame) {
    Painter::Open(50, 40, {});
    EXPECT_FALSE(painter->IsRunning());
    // Open takes effect for painting only once a frame has passed, so a test that opens the
    // painter has to step frames before it draws.
    painter->Painting(Over({10, 10}));
    painter->StopPainting();
    EXPECT_EQ(At(10, 10), kWhite);

    StepFrames();
    EXPECT_TRUE(painter->IsRunning());
    EXPECT_EQ(painter->CurrentTool(), Painter::Tool::Pen);
    EXPECT_FALSE(painter->CanUndo());
    EXPECT_FALSE(painter->CanRedo());
    EXPECT_FALSE(painter->HasChanges());
}

TEST_F(PainterTest, StrokesLandUnderThePointerAfterAnImportOrAnUndoChangesThePicturesShape) {
    EXPECT_EQ(painter->PictureRect(), QRectF(200, 50, 400, 400));
    // (400 - 200) / 400 and (250 - 50) / 400 are both one half, which is pixel 500 of 1000.
    EXPECT_EQ(painter->ScreenToTexture({400, 250}), QPointF(500, 500));

    QImage photo(3000, 4000, QImage::Format_ARGB32);
    photo.fill(qRgb(200, 200, 0));
    ASSERT_TRUE(painter->DeviceCallback(photo));
    // The photo's longer side, 4000, comes down to 1000, and the same factor of a quarter takes
    // 3000 to 750. Shown 400 high, it is 300 wide and centred in the room of 600, so its left edge
    // is at 100 + 150 = 250.
    ASSERT_EQ(painter->Texture().size(), QSize(750, 1000));
    EXPECT_EQ(painter->PictureRect(), QRectF(250, 50, 300, 400));

    painter->SetColor(Qt::black);
    Drag({{100, 900}, {600, 900}});
    EXPECT_EQ(At(100, 900), kBlack);
    EXPECT_EQ(At(600, 900), kBlack);

    // The first undo removes the stroke and the second the import, which brings back the old size
    // as well.
    painter->Undo();
    painter->Undo();
    ASSERT_EQ(painter->Texture().size(), QSize(1000, 1000));
    Drag({{990, 10}});
    EXPECT_EQ(At(990, 10), kBlack);

    // A pan of the hand tool moves the picture under the pointer too.
    painter->SetTool(Painter::Tool::Hand);
    // The pointer moves 40 right and 20 up, and the picture's corner follows from (200, 50) to
    // (240, 30).
    painter->Painting({300, 300});
    painter->Painting({340, 280});
    painter->StopPainting();
    EXPECT_EQ(painter->PictureRect(), QRectF(240, 30, 400, 400));
    painter->SetTool(Painter::Tool::Pen);
    Drag({{20, 20}});
    EXPECT_EQ(At(20, 20), kBlack);
}

TEST_F(PainterTest, UndoAndRedoWalkTheStepsAndANewStrokeEndsTheRedo) {
    painter->SetColor(QColor(0, 0, 255));
    // The argument is not a width in pixels: the line at row 100 also covers row 103, which a line
    // three pixels wide would not reach.
    painter->ChangeSize(3);
    Drag({{100, 100}, {300, 100}});
    EXPECT_EQ(At(200, 100), kBlue);
    EXPECT_EQ(At(200, 103), kBlue);
    EXPECT_TRUE(painter->CanUndo());

    painter->Undo();
    EXPECT_EQ(At(200, 100), kWhite);
    EXPECT_FALSE(painter->CanUndo());
    EXPECT_FALSE(painter->HasChanges());
    painter->Redo();
    EXPECT_EQ(At(200, 100), kBlue);

    painter->Undo();
    painter->SetTool(Painter::Tool::Rubber);
    // A dab of the rubber on a white picture still counts as a step, so it ends the redo and sets
    // HasChanges.
    Drag({{500, 500}});
    EXPECT_FALSE(painter->CanRedo());
    EXPECT_TRUE(painter->HasChanges());

    // Clearing is a step of its own, so after one undo the rubber's dab is still there to be
    // undone.
    painter->ClearWorkspaceAccepted();
    painter->Undo();
    EXPECT_TRUE(painter->CanUndo());
}

TEST_F(PainterTest, APinchThatBeginsDuringAStrokeTakesTheStrokeBack) {
    painter->Painting(Over({100, 100}));
    painter->Painting(Over({200, 100}));
    ASSERT_EQ(At(150, 100), kBlack);

    painter->DisableTools();
    EXPECT_EQ(At(150, 100), kWhite);
    // While the tools are disabled Painting has no effect. The lift after they are enabled again
    // belongs to the stroke already taken back, so it must not add a step.
    painter->Painting(Over({300, 100}));
    EXPECT_EQ(At(300, 100), kWhite);
    painter->EnableTools();
    painter->StopPainting();
    EXPECT_FALSE(painter->CanUndo());
}

TEST_F(PainterTest, TheFillRecolourstheRegionOnceThePointerIsUp) {
    painter->ChangeSize(0);
    // A line across the full width splits the picture in two, so a fill begun above it must stop
    // at row 500 and leave row 501 white.
    Drag({{0, 500}, {999, 500}});
    painter->SetColor(QColor(0, 0, 255));
    painter->SetTool(Painter::Tool::Fill);

    painter->Painting(Over({10, 10}));
    EXPECT_TRUE(FloodFill::IsWorking());
    ASSERT_TRUE(StepUntil([] { return !FloodFill::IsWorking(); }));
    StepFrames(3);
    // The fill has finished but the pointer is still down, so its result has to wait. The extra
    // frames give it time to show up too early.
    EXPECT_EQ(At(999, 499), kWhite);
    painter->StopPainting();
    StepFrames();

    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(999, 499), kBlue);
    EXPECT_EQ(At(500, 500), kBlack);
    EXPECT_EQ(At(500, 501), kWhite);
    painter->Undo();
    EXPECT_EQ(At(0, 0), kWhite);
}

TEST_F(PainterTest, ALateFillIsDroppedWhenThePictureChangedMeanwhile) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        /// Comes while the fill's pointer is still down.
        bool whileHeld;
        // The size the picture must have at the end; a fill of the old size put in after the
        // import would change it.
        QSize size;
    };
    const std::vector<Case> cases{
        {"a stroke",
         [this] {
             painter->SetTool(Painter::Tool::Pen);
             Drag({{900, 900}});
         },
         false,
         {1000, 1000}},
        {"an import",
         [this] {
             QImage photo(40, 30, QImage::Format_ARGB32);
             photo.fill(Qt::white);
             painter->DeviceCallback(photo);
         },
         false,
         {40, 30}},
        {"an undo", [this] { painter->Undo(); }, false, {1000, 1000}},
        {"a pinch", [this] { painter->DisableTools(); }, true, {1000, 1000}},
    };
    for (const Case& c : cases) {
        Painter::Open(1000, 1000, {});
        StepFrames();
        painter->ChangeSize(0);
        Drag({{500, 0}, {500, 999}});
        painter->SetColor(QColor(0, 0, 255));
        painter->SetTool(Painter::Tool::Fill);
        painter->Painting(Over({10, 10}));
        if (!c.whileHeld) {
            painter->StopPainting();
        }
        c.meanwhile();
        // These two calls end the pinch, whose pointer is still down. The other cases have lifted
        // theirs already, and for them the calls must not bring the dropped fill back.
        painter->EnableTools();
        painter->StopPainting();
        ASSERT_TRUE(StepUntil([] { return !FloodFill::IsWorking(); })) << c.what;
        // A late result would land in these frames, after the work is reported as finished and
        // before the picture is checked.
        StepFrames(3);

        EXPECT_EQ(painter->Texture().size(), c.size) << c.what;
        EXPECT_EQ(At(5, 5), kWhite) << c.what;
    }
}

TEST_F(PainterTest, ASecondFillWhileOneRunsIsIgnored) {
    painter->SetTool(Painter::Tool::Fill);
    painter->SetColor(QColor(0, 0, 255));
    Drag({{10, 10}});
    painter->SetColor(Qt::black);
    // No frame passes between the two fills. Had the second been taken as well, the white region
    // would end up black instead of blue.
    Drag({{20, 20}});
    ASSERT_TRUE(StepUntil([] { return !FloodFill::IsWorking(); }));
    StepFrames(2);
    EXPECT_EQ(At(999, 999), kBlue);
}

TEST_F(PainterTest, ShapesWaitAsALayerThatIsMergedWhereItIsShownOrDropped) {
    painter->SetColor(QColor(0, 0, 255));
    painter->ChangeSize(1);
    painter->SetTool(Painter::Tool::Line);
    // Begun left of the picture, the line starts once the pointer is over it.
    painter->Painting({150, 250});
    EXPECT_EQ(painter->Layer(), nullptr);
    Drag({{100, 100}, {400, 100}});
    ASSERT_TRUE(painter->IsLayerPending());
    EXPECT_EQ(At(250, 100), kWhite);

    QSignalSpy nudged(painter, &Painter::layerNudged);
    // While a layer waits, changing the tool and undoing are both refused, and each emits
    // layerNudged once instead.
    painter->SetTool(Painter::Tool::Pen);
    painter->Undo();
    EXPECT_EQ(nudged.count(), 2);
    EXPECT_EQ(painter->CurrentTool(), Painter::Tool::Line);

    // The offset is in picture pixels: the line drawn at row 100 is merged at row 300, and row 100
    // never receives it.
    painter->MoveLayer({0, 200});
    painter->LayerAccept();
    EXPECT_FALSE(painter->IsLayerPending());
    EXPECT_TRUE(painter->IsRunning());
    EXPECT_EQ(At(250, 100), kWhite);
    EXPECT_EQ(At(250, 300), kBlue);
    EXPECT_TRUE(painter->CanUndo());

    // The square takes the smaller side, towards the pointer: 100 right and 30 up make 30 x 30 up and right.
    painter->SetTool(Painter::Tool::Quad);
    Drag({{600, 600}, {700, 570}});
    ASSERT_NE(painter->Layer(), nullptr);
    EXPECT_EQ(painter->Layer()->End(), painter->Layer()->Start() + QPointF(30, -30));
    painter->LayerAccept();
    // The square spans x from 600 to 630 and y from 570 to 600, so row 585 crosses its left and
    // right sides, its empty middle at 615 and, at 640, the white outside.
    EXPECT_EQ(At(601, 585), kBlue);
    EXPECT_EQ(At(629, 585), kBlue);
    EXPECT_EQ(At(615, 585), kWhite);
    EXPECT_EQ(At(640, 585), kWhite);

    painter->SetTool(Painter::Tool::Circle);
    // The circle is centred where the drag began, with a radius of 60, so its rim passes y = 260
    // and the brush's width takes in 258.
    Drag({{800, 200}, {800, 260}});
    const QImage before = painter->Texture();
    painter->LayerCancel();
    EXPECT_EQ(painter->Texture(), before);
    EXPECT_TRUE(painter->IsRunning());
    Drag({{800, 200}, {800, 260}});
    painter->LayerAccept();
    EXPECT_EQ(At(800, 258), kBlue);
    EXPECT_EQ(At(800, 200), kWhite);
}

TEST_F(PainterTest, TheColourPickReadsThePictureAndClampsAtItsEdges) {
    painter->SetColor(QColor(0, 0, 255));
    Drag({{999, 999}});
    painter->SetColor(Qt::red);
    painter->SetTool(Painter::Tool::ColorPick);
    painter->Painting(Over({500, 500}));
    EXPECT_EQ(painter->Color(), QColor(Qt::white));
    // The point lies beyond the right and bottom edges and is clamped to pixel (999, 999), where
    // the blue dab was made. The colour follows each Painting call while the pointer is down.
    painter->Painting(Over({1200, 1100}));
    painter->StopPainting();
    EXPECT_EQ(painter->Color(), QColor(0, 0, 255));
}

TEST_F(PainterTest, AcceptingAnswersTheChangedPictureOnlyAndClosesThePainter) {
    // Accepting an unchanged picture answers with a null image, and so does cancelling a changed
    // one, so a receiver has to test for null before using the picture.
    painter->Accept();
    Painter::Open(1000, 1000, [this](const QImage& picture) { answers.append(picture); });
    StepFrames();
    Drag({{10, 10}});
    painter->Accept();
    Painter::Open(20, 20, [this](const QImage& picture) { answers.append(picture); });
    StepFrames();
    Drag({{5, 5}});
    painter->Canceled();

    ASSERT_EQ(answers.size(), 3);
    EXPECT_TRUE(answers[0].isNull());
    EXPECT_EQ(answers[1].pixel(10, 10), kBlack);
    EXPECT_TRUE(answers[2].isNull());
    EXPECT_FALSE(painter->IsShown());
    // Closing lets go of the history and the picture, so History can be null and must be checked
    // outside an open painter.
    EXPECT_EQ(painter->History(), nullptr);
    EXPECT_TRUE(painter->Texture().isNull());
}

TEST_F(PainterTest, NothingFromTheCameraSaysSoAndLeavesThePicture) {
    // An empty image is refused before anything is recorded: the size stays and there is no step
    // to undo.
    EXPECT_FALSE(painter->DeviceCallback({}));
    screen.Settle();
    EXPECT_TRUE(screen.Shows("Nie udało się wczytać obrazka."));
    EXPECT_EQ(painter->Texture().size(), QSize(1000, 1000));
    EXPECT_FALSE(painter->CanUndo());
}

}  // namespace
}  // namespace ovra::test
