/*
 * Drives the composer through its pane as a user would: adding layers from the gallery, the symbol
 * picker and the painter, arranging them, then accepting or cancelling. Build creates the tools,
 * SetUp shows the pane, and answers collects whatever the composer hands back through the Record
 * callback. Pictures from the gallery, the picker or a drawing pass through the crop tool before
 * they become layers. Much of this takes several frames, so the tests step until a state is
 * reached before they go on.
 */
#include <cmath>

#include <QTest>

#include <gmock/gmock.h>

#include "framework/system/Native.h"
#include "imaging/colour/ColorPicker.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/crop/PictogramCrop.h"
#include "imaging/painter/FloodFill.h"
#include "imaging/painter/Painter.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/grid/Pickers.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

/// Answers the composer's question for a symbol with whatever the test says.
class FakePicker : public SymbolPicker {
public:
    // Keeps the request with its callback, so a test can answer later, and more than once.
    void Pick(PickRequest request) override { requests.append(std::move(request)); }

    QList<PickRequest> requests;
};

// One call of the composer's callback. A null picture means that nothing was changed or that the
// user cancelled.
struct Answered {
    QImage picture;
    QString name;
};

/// The composer in a pane as the symbol editor shows it, with the crop tool and a gallery of files.
class ComposerTest : public FakeSystem, public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Native>(Devices());
        crop = &built.Add<PictogramCrop>();
        built.Add<FloodFill>();
        built.Add<ColorPicker>();
        painter = &built.Add<Painter>();
        composer = &built.Add<PictogramComposer>();
    }

    void SetUp() override {
        ShellBench::SetUp();
        // The pane takes the composer as a property, so this has to follow the base SetUp, by
        // which time Build has filled the pointer.
        pane = Stage::Show(Layer::Screen, "Ovra/Imaging/composer/ComposerPane.qml",
                           {{"composer", QVariant::fromValue(composer)}, {"width", 900}, {"height", 700}});
        QObject::connect(composer, &PictogramComposer::closedWithEditor, composer, [this] { ++editorClosings; });
    }

    void TearDown() override {
        // The pane refers to the composer, so it goes before the scene that holds the composer is
        // torn down.
        pane.Reset();
        ShellBench::TearDown();
    }

    Texture2DObjMethod Record() {
        return [this](const QImage& picture, const QString& name) { answers.append({picture, name}); };
    }

    void OpenOn(QSize size, const QColor& color, const QString& name = "kubek") {
        QImage base(size, QImage::Format_ARGB32);
        base.fill(color);
        // The last argument is true here and left at its default in the first test, where the
        // composer stays open after accepting.
        PictogramComposer::Open(name, base, Record(), true);
        screen.Settle();
    }

    /// Through the gallery and the crop, left untouched.
    void AddLayer(QSize size, const QColor& color) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        // The number of layers so far gives each picture a file name of its own.
        const QString path = folder.filePath(QString("photos/%1.png").arg(composer->Layers().size()));
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(picture.save(path));
        // The fake system's answer to the file chooser, so it has to be set before the tap that
        // opens the gallery.
        chosen = {path};
        screen.Tap("Z galerii");
        // The crop does not open at once after the choice, hence the stepping.
        ASSERT_TRUE(StepUntil([this] { return crop->IsOpen(); }));
        screen.Tap("Gotowe");
        ASSERT_FALSE(crop->IsOpen());
    }

    /// A stroke across the middle of the painter's picture.
    void Stroke() {
        // Lets the painter be laid out first, as PictureRect is read right after.
        StepFrames();
        const QRectF shown = painter->PictureRect();
        // The stroke runs from a quarter to three quarters of the width, so it passes through the
        // middle pixel that a test looks at later.
        painter->Painting(shown.center() - QPointF(shown.width() / 4, 0));
        painter->Painting(shown.center() + QPointF(shown.width() / 4, 0));
        painter->StopPainting();
    }

    PictogramCrop* crop = nullptr;
    Painter* painter = nullptr;
    PictogramComposer* composer = nullptr;
    StageItem pane;
    QList<Answered> answers;
    int editorClosings = 0;
};

TEST_F(ComposerTest, AcceptingWithoutChangesAnswersNothingAndLeavesTheClosingToTheHost) {
    PictogramComposer::Open("", 300, 200, Record());
    screen.Settle();
    // An empty name is shown as a new symbol.
    EXPECT_TRUE(screen.Shows("Nowy"));
    EXPECT_EQ(composer->Texture().pixel(299, 199), qRgb(255, 255, 255));

    screen.Tap("Zapisz");
    ASSERT_EQ(answers.size(), 1);
    // A null picture tells the host that there is nothing to save.
    EXPECT_TRUE(answers[0].picture.isNull());
    EXPECT_TRUE(composer->IsOpen());
    EXPECT_FALSE(PictogramComposer::HasChanges());
}

TEST_F(ComposerTest, ALayerFromTheGalleryIsMergedAtItsOwnResolutionOnAcceptance) {
    OpenOn({400, 400}, Qt::red);
    AddLayer({1000, 600}, Qt::blue);
    ASSERT_EQ(composer->Layers().size(), 1);
    EXPECT_FALSE(composer->IsMerged());
    EXPECT_TRUE(PictogramComposer::HasChanges());
    screen.Tap("Warstwa w prawo");
    screen.Screenshot("composer-layer");

    screen.Tap("Zapisz");
    // With a layer on the base, saving asks first, and the answer comes only once the merge has
    // finished.
    screen.Tap("Tak");
    ASSERT_TRUE(StepUntil([this] { return !answers.isEmpty(); }));
    const QImage& picture = answers[0].picture;
    // The layer's longest side, 1000, sets the merged size, so the 400 x 400 base grows to 1000 x
    // 1000.
    ASSERT_EQ(picture.size(), QSize(1000, 1000));
    // The layer took 60 % of the base's width in its middle, and one step to the right.
    EXPECT_EQ(picture.pixel(550, 500), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(150, 500), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(550, 250), qRgb(255, 0, 0));
    EXPECT_EQ(answers[0].name, "kubek");
    EXPECT_FALSE(composer->IsOpen());
    EXPECT_TRUE(composer->Texture().isNull());
    EXPECT_EQ(editorClosings, 1);
}

TEST_F(ComposerTest, RowsReorderAndDeleteTheirLayers) {
    OpenOn({400, 400}, Qt::white);
    for (const QColor& color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        AddLayer({100, 100}, color);
    }
    const QList<ImageLayer*> added = composer->Layers();
    ASSERT_EQ(added.size(), 3);
    // The newest row comes first.
    EXPECT_EQ(composer->Rows().first(), added[2]->Row());

    composer->LayerUp(added[0]->Row());
    // Layers run from the bottom up, the reverse of the rows, so moving a layer up puts it later
    // in this list.
    EXPECT_THAT(composer->Layers(), ElementsAre(added[1], added[0], added[2]));
    // The top layer cannot go higher nor the bottom one lower, so both calls change nothing.
    composer->LayerUp(added[2]->Row());
    composer->LayerDown(added[1]->Row());
    EXPECT_THAT(composer->Layers(), ElementsAre(added[1], added[0], added[2]));

    added[0]->Row()->Delete();
    screen.Tap("Nie");
    EXPECT_EQ(composer->Layers().size(), 3);
    for (ImageLayer* layer : {added[0], added[1], added[2]}) {
        // Each pointer is used before its own layer is deleted and not afterwards.
        layer->Row()->Delete();
        screen.Tap("Tak");
    }
    // A composer without layers counts as merged, has no selection and offers no merging.
    EXPECT_TRUE(composer->IsMerged());
    EXPECT_EQ(composer->Selected(), nullptr);
    EXPECT_EQ(screen.Find("Połącz warstwy"), nullptr);
}

TEST_F(ComposerTest, TheMouseMovesALayerAndButtonsScaleAndTurnIt) {
    OpenOn({400, 400}, Qt::white);
    AddLayer({100, 100}, Qt::red);
    ImageLayer* layer = composer->Layers().first();
    const QPointF centre = layer->Centre();
    const double factor = composer->ScaleFactor();

    // A new layer lies in the middle of the sheet.
    const QQuickItem* picture = pane->findChild<QQuickItem*>("sheetPicture");
    ASSERT_NE(picture, nullptr);
    const QPointF middle = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2));
    // The layer was fitted into 60 % of the sheet, so a press in the middle is sure to land on it.
    screen.Drag(middle, middle + QPointF(60, -30));
    // The drag is in screen pixels and the centre in pixels of the base, so the distance is
    // divided by the scale factor. The tolerance is two screen pixels.
    EXPECT_NEAR(layer->Centre().x(), centre.x() + 60 / factor, 2 / factor);
    EXPECT_NEAR(layer->Centre().y(), centre.y() - 30 / factor, 2 / factor);

    screen.Tap("Powiększ warstwę");
    screen.Tap("Obróć warstwę w prawo");
    // A new layer has scale 1 and rotation 0, so a single press leaves exactly one step of each.
    EXPECT_DOUBLE_EQ(layer->Scale(), PictogramComposer::kScaleStep);
    EXPECT_DOUBLE_EQ(layer->Rotation(), PictogramComposer::kTurnStep);
}

TEST_F(ComposerTest, EachPinchScalesAndTurnsALayerOnFromWhereTheLastLeftIt) {
    OpenOn({400, 400}, Qt::white);
    AddLayer({200, 200}, Qt::red);
    const ImageLayer* layer = composer->Layers().first();
    const QQuickItem* picture = pane->findChild<QQuickItem*>("sheetPicture");
    ASSERT_NE(picture, nullptr);
    const QPointF middle = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2));

    // Two fingers that go twice as far apart while they turn a quarter clockwise on the screen.
    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
    const auto fingers = [&](double share) {
        const double turn = share * M_PI / 2;
        // The arm grows from 30 to 60 pixels while it turns from 0 to 90 degrees. As y points down
        // on the screen, a growing angle turns clockwise.
        const QPointF arm = (1 + share) * 30 * QPointF(std::cos(turn), std::sin(turn));
        return std::pair((middle - arm).toPoint(), (middle + arm).toPoint());
    };
    const auto pinch = [&] {
        constexpr int kSteps = 40;
        // Small steps, each settled, let the pinch be followed as a movement instead of one jump.
        // Step 0 puts the fingers down and the other 40 move them.
        for (int step = 0; step <= kSteps; ++step) {
            const auto [first, second] = fingers(static_cast<double>(step) / kSteps);
            auto touch = QTest::touchEvent(&window, glass.get());
            step == 0 ? touch.press(0, first).press(1, second) : touch.move(0, first).move(1, second);
            touch.commit();
            screen.Settle();
        }
        // The fingers lift where they last were, so the release adds no movement.
        const auto [first, second] = fingers(1);
        QTest::touchEvent(&window, glass.get()).release(0, first).release(1, second).commit();
        screen.Settle();
    };
    // The fingers go a little way before a pinch is told from a tap, so the first one gives somewhat less.
    pinch();
    const double scale = layer->Scale();
    const double rotation = layer->Rotation();
    // A pinch recognised from its first pixel would give 2 and 90 degrees; the bounds leave room
    // for the part lost before that.
    EXPECT_GT(scale, 1.5);
    EXPECT_GT(rotation, 60);
    pinch();
    // The second pinch loses the same part, so it multiplies by the same factor again. Had it
    // begun afresh from 1, the scale would be about scale and not scale * scale.
    EXPECT_NEAR(layer->Scale(), scale * scale, 0.05 * scale * scale);
    EXPECT_NEAR(layer->Rotation(), 2 * rotation, 0.05 * rotation);
}

TEST_F(ComposerTest, TurningAndMirroringTheBaseAreChangesThatACancelAsksAbout) {
    OpenOn({300, 100}, Qt::red);
    screen.Tap("Obróć w prawo");
    // A quarter turn swaps the sides of the 300 x 100 base.
    EXPECT_EQ(composer->Texture().size(), QSize(100, 300));
    screen.Tap("Odbij w pionie");
    EXPECT_TRUE(PictogramComposer::HasChanges());

    screen.Tap("Anuluj");
    // Refusing the question keeps the composer and its changes; only agreeing sends the null
    // answer and closes it.
    screen.Tap("Nie");
    EXPECT_TRUE(composer->IsOpen());
    screen.Tap("Anuluj");
    screen.Tap("Tak");
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].picture.isNull());
    EXPECT_FALSE(composer->IsOpen());
}

TEST_F(ComposerTest, TheBackKeyLeavesTheCropAndThenCancelsTheComposer) {
    OpenOn({200, 200}, Qt::red);
    QImage photo(50, 50, QImage::Format_RGB32);
    photo.fill(Qt::green);
    const QString path = folder.filePath("photo.png");
    ASSERT_TRUE(photo.save(path));
    chosen = {path};
    screen.Tap("Z galerii");
    ASSERT_TRUE(StepUntil([this] { return crop->IsOpen(); }));
    screen.Screenshot("crop");

    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(crop->IsOpen());
    EXPECT_TRUE(composer->IsOpen());
    EXPECT_TRUE(composer->Layers().isEmpty());

    screen.Press(Qt::Key_Escape);
    // Nothing was changed, so this time the composer closes without asking.
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(composer->IsOpen());
}

TEST_F(ComposerTest, AnotherSymbolsPictureComesInColourThroughTheCrop) {
    // Nothing hands the picker to the composer, so it just has to exist before the button is
    // tapped.
    FakePicker picker;
    OpenOn({200, 200}, Qt::white);
    screen.Tap("Piktogram");
    ASSERT_EQ(picker.requests.size(), 1);
    EXPECT_EQ(picker.requests[0].title, "Wybierz piktogram");

    picker.requests[0].callback(QList<int>{sample::kWater});
    ASSERT_TRUE(StepUntil([this] { return crop->IsOpen(); }));
    screen.Tap("Gotowe");
    ASSERT_EQ(composer->Layers().size(), 1);
    EXPECT_EQ(composer->Layers()[0]->Texture().pixelColor(10, 10).rgb(), sample::PictureColor(sample::kWater).rgb());

    // A choice that names no symbol, and a cancelled one, add nothing.
    screen.Tap("Piktogram");
    picker.requests[1].callback(QList<int>{123456});
    picker.requests[1].callback(std::nullopt);
    // Gives a crop that was opened by mistake a few frames to appear before the check.
    StepFrames(3);
    EXPECT_FALSE(crop->IsOpen());
}

TEST_F(ComposerTest, TheCropGivesTheWholePictureUntouchedAndAThousandHighOnceTouched) {
    QImage photo(300, 150, QImage::Format_ARGB32);
    photo.fill(Qt::transparent);
    // The callbacks hold a reference to this list, so it has to outlive both crops.
    QList<QImage> cuts;
    PictogramCrop::Open(photo, [&](const QImage& cut) { cuts.append(cut); });
    screen.Settle();
    screen.Tap("Gotowe");
    ASSERT_EQ(cuts.size(), 1);
    // An untouched frame returns the picture at its own size, though still laid on white.
    EXPECT_EQ(cuts[0].size(), QSize(300, 150));
    EXPECT_EQ(cuts[0].pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_FALSE(crop->IsOpen());

    PictogramCrop::Open(photo, [&](const QImage& cut) { cuts.append(cut); });
    screen.Settle();
    screen.Tap("Mniejsza ramka");
    screen.Tap("Ramka w lewo");
    screen.Tap("Gotowe");
    ASSERT_EQ(cuts.size(), 2);
    // Once the frame has been used, the cut has a fixed height whatever the size of the photo.
    EXPECT_EQ(cuts[1].height(), FrameCtrl::kCutHeight);
    // The closed crop lets go of its picture.
    EXPECT_TRUE(crop->Texture().isNull());
}

TEST_F(ComposerTest, ThePainterPaintsOnTheBaseOrMakesADrawingThatBecomesALayer) {
    OpenOn({400, 200}, Qt::white);
    screen.Tap("Maluj na obrazku");
    ASSERT_TRUE(painter->IsShown());
    EXPECT_EQ(painter->Texture().size(), QSize(400, 200));
    Stroke();
    screen.Tap("Gotowe");
    EXPECT_FALSE(painter->IsShown());
    // The stroke is in the base itself now and not in a layer.
    EXPECT_EQ(composer->Texture().pixel(200, 100), qRgb(0, 0, 0));
    EXPECT_TRUE(PictogramComposer::HasChanges());

    // A drawing goes through the crop and lies over the base as a layer; a visit without one adds nothing.
    screen.Tap("Rysunek");
    ASSERT_TRUE(painter->IsShown());
    // A drawing starts on a sheet of its own, whatever the size of the base.
    EXPECT_EQ(painter->Texture().size(), QSize(1024, 1024));
    screen.Tap("Anuluj");
    EXPECT_FALSE(crop->IsOpen());
    EXPECT_TRUE(composer->Layers().isEmpty());
    screen.Tap("Rysunek");
    Stroke();
    screen.Tap("Gotowe");
    ASSERT_TRUE(StepUntil([this] { return crop->IsOpen(); }));
    screen.Tap("Gotowe");
    ASSERT_EQ(composer->Layers().size(), 1);
    // Painting on the base is no longer offered once a layer lies over it.
    EXPECT_FALSE(screen.Find("Maluj na obrazku"));
}

}  // namespace
}  // namespace ovra::test
