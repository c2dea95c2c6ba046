/*
 * Walks through the home menu, the board, a folder and the tables in three window shapes, in
 * Polish and in English. Along the way it measures how much of a grid's room the tiles take, and
 * whether the sign of a download lies over a control. The window size is put into the options
 * before the launch, so each test has to launch the app itself.
 */
#include "communication/board/View_Main.h"
#include "communication/tables/View_Communicate.h"
#include "data/Data.h"
#include "framework/net/TransferStatus.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra::test {
namespace {

/// The app in a window of each shape that it is made for, from the first start on: any QML warning fails it.
class WindowSizesJourney : public Journey, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override { options.window = GetParam(); }

    // The name holds all that varies, such as "sizes-home-Polish-800x480", so no picture
    // overwrites another.
    void Look(const QString& what, const QString& language) {
        Screen().Screenshot(
            QString("sizes-%1-%2-%3x%4").arg(what, language).arg(GetParam().width()).arg(GetParam().height()));
    }

    /// The share of the grid's room that the tiles on show take.
    [[nodiscard]] static double Covered(GridContainer& grid) {
        // The gaps between tiles are not counted. Eight tiles of 150 by 150 in a room of 600 by
        // 400 would give 180000 / 240000 = 0.75.
        double area = 0;
        for (const GridElement* cell : grid.Elements()) {
            area += cell->width() * cell->height();
        }
        const QSizeF room = grid.Layout()->property("room").toSizeF();
        return area / (room.width() * room.height());
    }

    /// Shows the sign of a download, and expects it clear of every control that a tap can reach.
    void ExpectTheTransferSignApart() {
        DownloadUploadStatus::Instance()->ActualizeDownload(0.42F);
        Screen().Settle();
        const QList<QQuickItem*> signs = View_LeftMenu::Instance()->StatusArea()->childItems();
        // The sign is taken to be the first visible item in the status area.
        const auto sign = std::ranges::find_if(signs, [](const QQuickItem* item) { return item->isVisible(); });
        ASSERT_NE(sign, signs.end());
        // The sign's rectangle is brought into scene coordinates, so that it can be compared with
        // those of the controls.
        const QRectF place = (*sign)->mapRectToScene((*sign)->boundingRect());
        QQuickItem* root = app->Window().contentItem();
        for (const Selectable* control : ControlsOf(root)) {
            // A control with another one over its centre cannot be reached by a tap there, so it
            // may overlap the sign.
            if (ControlAt(root, control->Rectangle().center()) == control) {
                EXPECT_FALSE(control->Rectangle().intersects(place)) << control->Name().toStdString();
            }
        }
    }
};

TEST_P(WindowSizesJourney, TheBoardAndTheTablesFillTheirRoomAndTheHomeMenuKeepsItsButtonsClear) {
    LaunchAtHome();
    for (const QString language : {"Polish", "English"}) {
        Lang::SetLanguage(language);
        Screen().Settle();
        ExpectTheTransferSignApart();
        Look("home", language);

        Tap("Książka komunikacyjna");
        // The name is looked up in the current language. The symbol is tapped further down, so the
        // test stops here if it never appears.
        ASSERT_TRUE(Screen().WaitFor(Data::GetPictogramName(26)));
        EXPECT_GT(Covered(View_Main::Instance()->Container()), 0.5) << "the eight words of the first page";
        ExpectTheTransferSignApart();
        Look("board", language);
        Screen().Tap(Data::GetPictogramName(26));
        // The way back is on show once the folder is open.
        EXPECT_TRUE(Screen().WaitFor(TextTranslationModule::GetWord("Wróć")));
        Look("folder", language);

        Tap("Menu główne");
        Tap("Tablice komunikacyjne");
        EXPECT_GT(Covered(View_Communicate::Instance()->Container()), 0.5);
        Look("tables", language);
        // Ends the pass on the home menu, where the next language begins.
        Tap("Menu główne");
    }
}

INSTANTIATE_TEST_SUITE_P(In, WindowSizesJourney, testing::Values(QSize(800, 480), QSize(800, 1280), QSize(1280, 800)),
                         [](const auto& size) {
                             // Gives names such as "800x480", since a test's name may not hold
                             // spaces or signs.
                             return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
                         });

}  // namespace
}  // namespace ovra::test
