/*
 * Drives the painter's whole screen by mouse, by touch and by the app's own pointer, then checks
 * pixels of the picture and the controls on show. Over turns a picture pixel into a window point
 * through the present zoom and pan, and Touch remembers how many fingers are down, so that
 * successive calls form one gesture. Controls are found by their Polish names, so renaming one in
 * the interface means changing it here as well.
 */
#include <gmock/gmock.h>

#include "support/imaging/PainterBench.h"
#include "ui/controls/AccessState.h"

namespace ovra::test {
namespace {

/// The painter's screen in a window of 1280 x 800, on a white picture of 1000 x 1000, driven by real input events.
class PainterScreenTest : public PainterBench {
protected:
    void SetUp() override {
        PainterBench::SetUp();
        screen.Settle();
        for (QQuickItem* item : VisibleItems(Stage::Instance()->Root())) {
            // Any other item leaves canvas as it was, so the assert after the loop catches a
            // screen without a canvas.
            canvas = item->objectName() == "painterCanvas" ? item : canvas;
        }
        ASSERT_NE(canvas, nullptr);
    }

    /// The window's point over a pixel, through the picture's place of this moment.
    [[nodiscard]] QPointF Over(QPointF pixel) const {
        // The half added to each coordinate aims at the pixel's middle: with 1000 pixels shown 500
        // wide, pixel 100 lies 50.25 from the left edge. Points go stale once the picture is
        // zoomed or moved, so they have to be computed afresh after that.
        const QRectF shown = painter->PictureRect();
        const QSize size = painter->Texture().size();
        return canvas->mapToScene({shown.left() + (pixel.x() + 0.5) * shown.width() / size.width(),
                                   shown.top() + (pixel.y() + 0.5) * shown.height() / size.height()});
    }

    [[nodiscard]] QRgb At(int x, int y) const { return painter->Texture().pixel(x, y); }

    // A finger is known by its place in the list. Places below down are already on the glass and
    // move, later ones are pressed, so a call has to repeat the fingers still down in the same
    // order. Lifting releases the listed fingers and resets the count, which makes the next call a
    // new press.
    void Touch(std::initializer_list<QPointF> fingers, bool lift = false) {
        auto event = QTest::touchEvent(&window, glass.get());
        int id = 0;
        for (const QPointF finger : fingers) {
            const QPoint point = finger.toPoint();
            if (lift) {
                event.release(id, point);
            } else if (id < down) {
                event.move(id, point);
            } else {
                event.press(id, point);
            }
            ++id;
        }
        // The points gathered above go out together as one touch event, so two fingers move at the
        // same moment.
        event.commit();
        down = lift ? 0 : id;
        StepFrames();
    }

    QQuickItem* canvas = nullptr;
    std::unique_ptr<QPointingDevice> glass{QTest::createTouchDevice()};
    // Fingers left on the glass by the last Touch.
    int down = 0;
};

TEST_F(PainterScreenTest, TheMouseDrawsUnderItselfAlsoWhenThePictureIsZoomedAndMoved) {
    screen.Drag(Over({100, 100}), Over({300, 100}));
    EXPECT_EQ(At(200, 100), kBlack);
    EXPECT_EQ(At(200, 130), kWhite);

    screen.Tap("Powiększ");
    screen.Tap("Powiększ");
    screen.Tap("Przesuwanie obrazka");
    screen.Drag(Over({500, 500}), Over({400, 450}));
    screen.Tap("Pędzel");
    ASSERT_GT(painter->Zoom(), 1.5);
    // The points are computed after the zoom and the pan, so this also proves that the stroke
    // lands where the moved picture is shown.
    screen.Drag(Over({450, 600}), Over({450, 700}));
    EXPECT_EQ(At(450, 650), kBlack);
    EXPECT_EQ(At(480, 650), kWhite);
    screen.Screenshot("painter-zoomed");

    screen.Tap("Cofnij");
    EXPECT_EQ(At(450, 650), kWhite);
    EXPECT_EQ(At(200, 100), kBlack);
    screen.Tap("Ponów");
    EXPECT_EQ(At(450, 650), kBlack);
}

TEST_F(PainterScreenTest, TwoFingersZoomWithoutDrawingAndOneFingerDrawsAgainAfterwards) {
    const QPointF middle = Over({500, 500});
    // With the brush in hand a lone finger starts a stroke, which the second finger then has to
    // take back without leaving a step to undo.
    Touch({middle - QPointF(40, 0)});
    Touch({middle - QPointF(40, 0), middle + QPointF(40, 0)});
    Touch({middle - QPointF(100, 0), middle + QPointF(100, 0)});
    Touch({middle - QPointF(100, 0), middle + QPointF(100, 0)}, true);
    // The fingers go from 80 apart to 200 apart, and 200 / 80 = 2.5.
    EXPECT_NEAR(painter->Zoom(), 2.5, 0.01);
    // What lay under the fingers' middle is still there, and the first finger left no mark.
    EXPECT_NEAR(Over({500, 500}).x(), middle.x(), 1);
    EXPECT_EQ(At(460, 500), kWhite);
    EXPECT_FALSE(painter->CanUndo());

    Touch({Over({300, 300})});
    Touch({Over({300, 400})});
    Touch({Over({300, 400})}, true);
    EXPECT_EQ(At(300, 350), kBlack);
}

TEST_F(PainterScreenTest, TwoFingersOnAWaitingShapeTurnAndScaleItInsteadOfZooming) {
    screen.Tap("Prostokąt");
    screen.Drag(Over({400, 450}), Over({600, 550}));
    ASSERT_TRUE(painter->IsLayerPending());
    const QRectF before = painter->Layer()->Outline().boundingRect();

    // A quarter turn clockwise while the fingers go twice as far apart.
    const QPointF middle = Over({500, 500});
    // The line between the fingers goes from 60 along x to 120 along y: twice the length and a
    // quarter turn. The rectangle of about 200 x 100 should become about 200 wide and 400 high,
    // around the same middle.
    Touch({middle - QPointF(30, 0), middle + QPointF(30, 0)});
    Touch({middle - QPointF(0, 60), middle + QPointF(0, 60)});
    Touch({middle - QPointF(0, 60), middle + QPointF(0, 60)}, true);
    EXPECT_DOUBLE_EQ(painter->Zoom(), 1);
    const QRectF after = painter->Layer()->Outline().boundingRect();
    EXPECT_NEAR(after.width(), 2 * before.height(), 2);
    EXPECT_NEAR(after.height(), 2 * before.width(), 2);
    EXPECT_NEAR(after.center().x(), 500, 2);

    screen.Tap("Wstaw kształt");
    // The layer is 400 high around y = 500, which puts its top edge at 300, while its inside stays
    // empty.
    EXPECT_EQ(At(500, 500), kWhite);
    EXPECT_EQ(qRed(At(500, 300)), 0);
}

TEST_F(PainterScreenTest, ALineByTheAppsOwnPointerChoosingItsStartAndItsEnd) {
    QPointF pointer = Over({200, 200});
    // The lambda holds the local variable by reference, so assigning pointer is enough to move
    // what the app sees in the next frames.
    AccessState::Instance()->SetPointerSource([&pointer] { return pointer; });
    AccessState::Instance()->SetOwnPointer(true);
    screen.Settle();
    screen.Tap("Linia");

    Selectable* hold = screen.Find("Zacznij tutaj");
    ASSERT_NE(hold, nullptr);
    hold->Activate();
    // Ten steps of 40 pixels carry the line's end from x = 200 to x = 600 while its start stays
    // put.
    for (int step = 1; step <= 10; ++step) {
        pointer = Over({200.0 + 40 * step, 200});
        StepFrames();
    }
    ASSERT_NE(screen.Find("Skończ tutaj"), nullptr);
    screen.Find("Skończ tutaj")->Activate();
    screen.Settle();
    ASSERT_TRUE(painter->IsLayerPending());

    // While the shape waits, the held pointer moves it.
    screen.Find("Zacznij tutaj")->Activate();
    // The pointer rests at (600, 200) when the hold begins, so the line moves down by 100, from y
    // = 200 to y = 300.
    pointer = Over({500, 300});
    StepFrames(2);
    screen.Find("Skończ tutaj")->Activate();
    screen.Tap("Warstwa w dół");
    screen.Tap("Wstaw kształt");
    EXPECT_FALSE(painter->IsLayerPending());
    EXPECT_EQ(At(400, 200), kWhite);
    // The layer button moves by a twentieth of the picture's side, 50 pixels here, so the line is
    // merged at y = 350.
    const double step = 0.05 * 1000;
    EXPECT_EQ(At(400, 300 + static_cast<int>(step)), kBlack);
}

TEST_F(PainterScreenTest, ThePickerOpensOnTheColourInUseAndTypedValuesStayWithinRange) {
    screen.Tap("Kolor");
    ASSERT_TRUE(ColorPicker::Instance()->IsOpen());
    EXPECT_FALSE(painter->IsShown() && screen.Find("Pędzel"));
    for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
        screen.Resize(size);
        screen.Screenshot(QString("colour-picker-%1x%2").arg(size.width()).arg(size.height()));
    }
    screen.Tap("Gotowe");
    // Accepting without an edit has to give back the black the picker opened on.
    EXPECT_EQ(painter->Color(), QColor(Qt::black));

    screen.Tap("Kolor");
    ColorPicker& picker = *ColorPicker::Instance();
    // 300 is cut to 255, "abc" leaves green at 0, which black had already, and 128 is taken as
    // typed.
    picker.ColorFieldValueChanged(ColorPicker::R, "300");
    picker.ColorFieldValueChanged(ColorPicker::G, "abc");
    picker.ColorFieldValueChanged(ColorPicker::B, "128");
    screen.Tap("Gotowe");
    EXPECT_EQ(painter->Color(), QColor(255, 0, 128));
    ASSERT_NE(screen.Find("Pędzel"), nullptr);
}

TEST_F(PainterScreenTest, EveryToolIsAButtonThatAScanReaches) {
    // Undo and redo can both be pressed after a stroke and an undo.
    screen.Drag(Over({100, 100}), Over({300, 100}));
    screen.Drag(Over({100, 200}), Over({300, 200}));
    screen.Tap("Cofnij");
    QStringList wanted{"Pędzel",
                       "Gumka",
                       "Linia",
                       "Prostokąt",
                       "Kwadrat",
                       "Koło",
                       "Wypełnianie",
                       "Pobierz kolor z obrazka",
                       "Przesuwanie obrazka",
                       "Kolor",
                       "3 px",
                       "Cofnij",
                       "Ponów",
                       "Pomniejsz",
                       "Powiększ",
                       "Cały obrazek",
                       "Wyczyść",
                       "Anuluj",
                       "Gotowe"};
    QStringList names;
    // Only the topmost surface is asked, so a control on a surface beneath it would not count as
    // reached.
    for (const Selectable* control : ControlsOf(TopmostSurface(Stage::Instance()->Root()))) {
        names.append(control->Name());
    }
    for (const QString& name : wanted) {
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    }

    // In the smallest window and in portrait, with a shape waiting, every tool is still there.
    screen.Tap("Prostokąt");
    screen.Drag(Over({300, 300}), Over({600, 500}));
    // The last size is the window's usual one, so what follows runs in the same layout as before
    // the loop.
    for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
        screen.Resize(size);
        screen.Screenshot(QString("painter-%1x%2").arg(size.width()).arg(size.height()));
        EXPECT_TRUE(screen.Find("Wstaw kształt") && screen.Find("Koło") && screen.Find("Gotowe"));
    }
    screen.Tap("Usuń kształt");

    // Beside the label the gauge stands upright even for the thinnest brush, so that it reads as no dash.
    const QList<QQuickItem*> items = VisibleItems(window.contentItem());
    const auto gauge = std::ranges::find(items, QString("brushGauge"), &QObject::objectName);
    ASSERT_NE(gauge, items.end());
    EXPECT_GT((*gauge)->height(), 2 * (*gauge)->width());
    screen.Tap("3 px");
    EXPECT_TRUE(screen.Shows("Grubość pędzla."));
    for (const QString row : {"Bardzo cienki 3px", "Cienki 7px", "Średni 13px", "Gruby 25px", "Bardzo gruby 33px"}) {
        EXPECT_NE(screen.Find(row), nullptr) << row.toStdString();
    }
    // The size button carries the diameter in use, so its name changes from "3 px" to "25 px".
    screen.Tap("Gruby 25px");
    EXPECT_EQ(painter->CurrentBrush().Diameter(), 25);
    ASSERT_NE(screen.Find("25 px"), nullptr);
}

}  // namespace
}  // namespace ovra::test
