/*
 * Draws in the painter as a user would and checks the outcome in the picture's pixels, the saved
 * files and the board. Points are given in picture pixels and mapped to the window when used, so
 * they hold after a zoom or a move, while colours are read straight from the picture. One journey
 * carries a drawing through the library, the board and a restart, in two languages; the other goes
 * through the tools by switch or by dwell. The painter must be on show before a point is mapped.
 */
#include <QImageReader>

#include "access/AccessSettings.h"
#include "access/VirtualMouse.h"
#include "communication/board/View_Main.h"
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "imaging/painter/Painter.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/dialogs/LoadBar.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The item of the window with that object name; null when none is on show.
QQuickItem* Named(const QString& name) {
    for (QQuickItem* item : VisibleItems(Stage::Instance()->Root())) {
        if (item->objectName() == name) {
            return item;
        }
    }
    return nullptr;
}

/// The window's point over a pixel of the painter's picture, through its place of this moment.
QPointF Over(QPointF pixel) {
    const Painter& painter = *Painter::Instance();
    const QRectF shown = painter.PictureRect();
    const QSize size = painter.Texture().size();
    // The added half aims at the middle of a pixel: with 1000 pixels shown 500 wide, pixel 150
    // lies 150.5 * 0.5 = 75.25 from the left edge of the picture.
    return Named("painterCanvas")
        ->mapToScene({shown.left() + (pixel.x() + 0.5) * shown.width() / size.width(),
                      shown.top() + (pixel.y() + 0.5) * shown.height() / size.height()});
}

QRgb At(int x, int y) {
    return Painter::Instance()->Texture().pixel(x, y);
}

[[nodiscard]] int OwnNamed(const QString& name) {
    for (const auto& [id, symbol] : Data::Pictograms()) {
        // A built-in symbol may bear the same name, so only custom ones count.
        if (symbol->IsCustom() && symbol->GetName() == name) {
            return id;
        }
    }
    return kNoSymbol;
}

[[nodiscard]] QStringList OnTheBoard() {
    QStringList names;
    for (const EntryPtr& entry : View_Main::Instance()->Container().InitList()) {
        names.append(entry->GetName());
    }
    return names;
}

/// The largest level first.
QList<QImage> Levels(int symbol) {
    QList<QImage> levels;
    for (auto level = kImageSizes.rbegin(); level != kImageSizes.rend(); ++level) {
        const QString path = ImageUtility::GetCustomImagePath(QString("%1.jpg").arg(symbol), *level);
        // A level without a file is skipped, so a missing size shows up as a shorter list.
        if (QFileInfo::exists(path)) {
            levels.append(QImageReader(path).read());
        }
    }
    return levels;
}

/// Near enough after a JPEG.
bool Like(QRgb seen, QRgb wanted) {
    // The bound is strict and alpha is ignored: for a wanted 0 a channel may reach 39, and for 255
    // it may fall to 216.
    return std::abs(qRed(seen) - qRed(wanted)) < 40 && std::abs(qGreen(seen) - qGreen(wanted)) < 40 &&
           std::abs(qBlue(seen) - qBlue(wanted)) < 40;
}

class DrawingJourney : public Journey {
protected:
    void Answer(const QString& text) {
        Screen().Type(text);
        Screen().Press(Qt::Key_Return);
    }

    void Taps(const QStringList& polishNames) {
        for (const QString& name : polishNames) {
            Tap(name);
        }
    }

    // Both ends are mapped before the pointer goes down, so a drag that moves the picture itself
    // does not shift its own target.
    void Drag(QPointF from, QPointF to) { Screen().Drag(Over(from), Over(to)); }

    void Look(const QString& name) {
        // The language in the name keeps the second pass from overwriting the pictures of the
        // first.
        Screen().Screenshot(QString("drawing-%1-%2").arg(Lang::GetCurrentLanguage(), name));
    }
};

TEST_F(DrawingJourney, ASymbolDrawnInTheLibraryIsOnTheBoardAsItWasDrawnAfterARestart) {
    for (const auto& [language, name] : {std::pair{"Polish", "mój dom"}, std::pair{"English", "my house"}}) {
        SCOPED_TRACE(language);
        LaunchAtHome();
        Lang::SetLanguage(language);
        Tap("Biblioteka symboli");
        Tap("Tryb edycji");
        Tap("Dodaj");
        Look("panel");
        Tap("Narysuj");
        ASSERT_NE(Named("painterCanvas"), nullptr);
        StepFrames();

        // The thickest brush, a line along the top, a rectangle and a circle below it.
        Screen().Tap("3 px");
        Look("sizes");
        // Unlike Tap, this takes the caption as it is shown, so the word is translated here. The
        // list writes the size without a space and the button with one, so the check below cannot
        // be met by the list entry.
        Screen().Tap(TextTranslationModule::GetWord("Bardzo gruby") + " 33px");
        ASSERT_TRUE(Screen().Find("33 px"));
        Tap("Linia");
        Drag({150, 150}, {850, 150});
        Look("line");
        // A shape stays a pending layer until it is inserted, so each one is put into the picture
        // before the next is begun.
        Tap("Wstaw kształt");
        Tap("Prostokąt");
        Drag({300, 300}, {700, 600});
        Tap("Wstaw kształt");
        Tap("Koło");
        Drag({500, 820}, {580, 820});
        Tap("Wstaw kształt");
        EXPECT_EQ(qRed(At(500, 150)), 0);
        // This point is 15 pixels in from the edge at 300, which the 33 px brush covers and a 3 px
        // one would not.
        EXPECT_EQ(qRed(At(315, 450)), 0);
        EXPECT_EQ(qRed(At(550, 820)), 0);
        // The middle of the rectangle, (300 + 700) / 2 and (300 + 600) / 2, is still white: the
        // shape is an outline, which leaves something to fill.
        EXPECT_EQ(At(500, 450), 0xFFFFFFFF);

        // A green from the plane, poured into the rectangle.
        Tap("Kolor");
        const QQuickItem* plane = Named("colourPlane");
        ASSERT_NE(plane, nullptr);
        Look("colour");
        Screen().TapAt(plane->mapToScene({plane->width() / 3, plane->height() * 0.05}));
        Tap("Gotowe");
        // The ranges below only tell that the colour is a green; the exact shade is kept for the
        // comparisons after the fill.
        const QColor green = Painter::Instance()->Color();
        EXPECT_GT(green.green(), 200);
        EXPECT_LT(green.red(), 80);
        Tap("Wypełnianie");
        Screen().TapAt(Over({500, 450}));
        ASSERT_TRUE(StepUntil([] { return At(500, 450) == Painter::Instance()->Color().rgba(); }));
        // Left of the rectangle, which begins at 300, so white here means that the fill stopped at
        // the outline.
        EXPECT_EQ(At(100, 400), 0xFFFFFFFF);

        Tap("Cofnij");
        EXPECT_EQ(At(500, 450), 0xFFFFFFFF);
        Tap("Ponów");
        EXPECT_EQ(At(500, 450), green.rgba());

        // Zoomed and moved, the pen still draws under the pointer; back to the whole picture.
        Tap("Powiększ");
        Tap("Przesuwanie obrazka");
        // Moves the picture up and left, which brings its lower right part, where the next stroke
        // goes, further into view. That stroke is mapped anew from the moved picture and must
        // cover (875, 875), halfway along it.
        Drag({500, 500}, {450, 450});
        Tap("Pędzel");
        Drag({850, 850}, {900, 900});
        EXPECT_EQ(At(875, 875), green.rgba());
        Look("zoomed");
        Tap("Cały obrazek");

        Tap("Gotowe");
        Answer(name);
        // Saving goes on behind the load bar, so the symbol and its files are looked for only once
        // that is gone.
        ASSERT_TRUE(StepUntil([] { return !LoadBar::IsActive(); }));
        const int own = OwnNamed(name);
        ASSERT_NE(own, kNoSymbol);
        QList<QSize> sizes;
        for (const QImage& level : Levels(own)) {
            sizes.append(level.size());
        }
        EXPECT_THAT(sizes,
                    ElementsAre(QSize(1000, 1000), QSize(700, 700), QSize(400, 400), QSize(150, 150), QSize(50, 50)));

        Taps({"Menu główne", "Książka komunikacyjna", "Tryb edycji", "Dodaj", "Szukaj"});
        Screen().Type(name);
        Screen().Tap(name);
        Tap("Gotowe");
        EXPECT_THAT(OnTheBoard(), Contains(name));
        Look("board");

        // The folder is kept this time, so what the board shows now was read back from what had
        // been saved.
        LaunchAtHome();
        Tap("Książka komunikacyjna");
        EXPECT_THAT(OnTheBoard(), Contains(name));
        // The number was found before the restart, so the pictures must still be stored under it.
        // The points are those checked in the painter: the fill, the line and the untouched
        // ground.
        const QList<QImage> levels = Levels(own);
        ASSERT_FALSE(levels.isEmpty());
        EXPECT_TRUE(Like(levels.first().pixel(500, 450), green.rgb()));
        EXPECT_TRUE(Like(levels.first().pixel(500, 150), qRgb(0, 0, 0)));
        EXPECT_TRUE(Like(levels.first().pixel(100, 400), qRgb(255, 255, 255)));
        Quit();
        // Removed after Quit, so that the next language does not start with this drawing.
        QDir(folder.path()).removeRecursively();
    }
}

/// The painter for someone who cannot tap: every tool by a switch, and a line by the pointer's dwell.
class PainterHandsFree : public Journey, public testing::WithParamInterface<const char*> {
protected:
    [[nodiscard]] bool BySwitch() const { return QString(GetParam()) == "switchCtrl"; }

    void Select(const QStringList& names) {
        // The names are Polish keys, and the parameter decides which of the two ways of selecting
        // is used for each.
        for (const QString& name : names) {
            (BySwitch() ? SelectBySwitch : SelectByDwell)(Screen(), TextTranslationModule::GetWord(name));
        }
    }
};

TEST_P(PainterHandsFree, EveryToolIsReachedAndTheDwellDrawsALine) {
    LaunchAtHome();
    Choose("virtualMouse", GetParam());
    Select({"Biblioteka symboli", "Tryb edycji", "Dodaj", "Narysuj"});
    ASSERT_TRUE(Painter::Instance()->IsShown());

    // The pen stands last, so that choosing it is a change from the hand and not the tool the
    // painter may already have had.
    const QList<std::pair<QString, Painter::Tool>> tools{{"Gumka", Painter::Tool::Rubber},
                                                         {"Linia", Painter::Tool::Line},
                                                         {"Prostokąt", Painter::Tool::Rect},
                                                         {"Kwadrat", Painter::Tool::Quad},
                                                         {"Koło", Painter::Tool::Circle},
                                                         {"Wypełnianie", Painter::Tool::Fill},
                                                         {"Pobierz kolor z obrazka", Painter::Tool::ColorPick},
                                                         {"Przesuwanie obrazka", Painter::Tool::Hand},
                                                         {"Pędzel", Painter::Tool::Pen}};
    for (const auto& [name, tool] : tools) {
        Select({name});
        EXPECT_EQ(Painter::Instance()->CurrentTool(), tool) << name.toStdString();
    }
    // "Gotowe" closes the colour dialog, and the line tool is left chosen for the dwell below.
    Select({"Powiększ", "Cały obrazek", "Kolor", "Gotowe", "Linia"});
    Screen().Screenshot(QString("painter-%1").arg(GetParam()));
    // A switch chooses every tool but cannot point, and the painter says so.
    EXPECT_EQ(Screen().Shows("Rysuj dotykiem albo wskaźnikiem."), BySwitch());

    if (!BySwitch()) {
        // Rest on the picture to put the pointer down, go right, and rest again to lift it.
        SelectByDwell(Screen(), TextTranslationModule::GetWord("Zacznij tutaj"));
        ASSERT_TRUE(Screen().Find(TextTranslationModule::GetWord("Skończ tutaj")));
        HoldKey(Qt::Key_D, Seconds{1});
        // The dwell counts while the pointer rests, so the full selection time has to pass after
        // the key is let go; two more frames give it room to end.
        StepFor(ReadPointerTuning().selectTime + FrameLoop::kFrameTime * 2);
        Screen().Settle();
        ASSERT_TRUE(Painter::Instance()->IsLayerPending());
        Select({"Wstaw kształt"});
        EXPECT_TRUE(Painter::Instance()->CanUndo());
    }
    Select({"Anuluj"});
    // Leaving asks for a confirmation only when the picture has changed, as it has after the line
    // drawn by dwell.
    if (Painter::Instance()->HasChanges()) {
        Select({"Tak"});
    }
    EXPECT_FALSE(Painter::Instance()->IsShown());
}

// Each value is both the setting chosen for "virtualMouse" and the suffix of the test's name, so
// it must keep to characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(By, PainterHandsFree, testing::Values("switchCtrl", "pointerCtrl"),
                         [](const auto& method) { return method.param; });

}  // namespace
}  // namespace ovra::test
