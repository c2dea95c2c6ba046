#include "communication/board/View_Main.h"
#include "communication/tables/View_Communicate.h"
#include "data/Data.h"
#include "imaging/composer/PictogramComposer.h"
#include "library/book/View_Book.h"
#include "library/editor/View_EditElement.h"
#include "settings/TextTranslationModule.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/controls/Stage.h"
#include "ui/grid/Pickers.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

/// Back, "Wstecz" and "Menu główne" over the pickers and the lists: each closes what lies on top and no more.
class BackJourney : public Journey {
protected:
    /// The screens, or the panels over them, on show, by their QML.
    [[nodiscard]] static QStringList OnShow(Layer layer = Layer::Screen) {
        QStringList shown;
        for (const QQuickItem* item : Stage::Instance()->LayerItem(layer)->childItems()) {
            if (item->isVisible()) {
                shown.append(TypeOf(item));
            }
        }
        return shown;
    }

    [[nodiscard]] static bool PickerOpen() { return dynamic_cast<View*>(SymbolPicker::Instance())->IsActive(); }

    /// The control that a user sees, by touch or by switch.
    void Use(const QString& polishName) { UseNamed(TextTranslationModule::GetWord(polishName)); }

    /// Symbols are not in the translation table.
    void UseNamed(const QString& name) {
        if (bySwitch) {
            SelectBySwitch(Screen(), name);
        } else {
            Screen().Tap(name);
        }
    }

    void Uses(const QStringList& polishNames) {
        for (const QString& name : polishNames) {
            Use(name);
        }
    }

    /// The back key, or the bar's own button.
    void Back(bool key) {
        if (key) {
            Screen().Press(Qt::Key_Escape);
        } else {
            Use("Wstecz");
        }
    }

    /// The symbol editor on an own symbol, its picture changed and not yet saved.
    void OpenEditorWithWork() {
        Uses({"Biblioteka symboli", "Tryb edycji", "Zaznacz: kubek", "Edytuj", "Obróć w prawo"});
        ASSERT_TRUE(View_EditElement::Instance()->IsActive());
        ASSERT_TRUE(PictogramComposer::HasChanges());
    }

    void ExpectEditorAlone(const QString& after) {
        SCOPED_TRACE(after.toStdString());
        EXPECT_FALSE(PickerOpen());
        EXPECT_TRUE(View_EditElement::Instance()->IsActive());
        EXPECT_TRUE(PictogramComposer::Instance()->IsOpen());
        EXPECT_FALSE(View_Book::Instance()->IsActive());
        EXPECT_EQ(OnShow(), QStringList({"EditorScreen"}));
        EXPECT_EQ(OnShow(Layer::Panel), QStringList());
        EXPECT_FALSE(Screen().Shows(TextTranslationModule::GetWord("Odrzucić zmiany?")));
    }

    /// Each picker and list of the editor, closed by each way back that reaches it: then the editor is alone again
    /// with its work, which back asks about; the home button closes everything.
    void WalkTheEditor() {
        LaunchAtHome();
        Data::GetPictogram(Data::AddPictogram(0))->SetName("kubek");
        if (bySwitch) {
            Choose("virtualMouse", "switchCtrl");
        }
        OpenEditorWithWork();

        // A list lies over the bar, whose buttons only a switch reaches there.
        const QList<std::pair<QStringList, bool>> openers{
            {{"0 Sugestii"}, true}, {{"0 Synonimów"}, false}, {{"Rodzice"}, false},
            {{"Dzieci"}, false},    {{"Piktogram"}, true},    {{"Gramatyka (0 Odmian)", "Typ: Inny"}, false}};
        for (const bool key : {true, false}) {
            for (const auto& [opener, picker] : openers) {
                if (key == bySwitch || (!key && !picker && !bySwitch)) {
                    continue;
                }
                Uses(opener);
                EXPECT_TRUE(!picker || PickerOpen());
                Back(key);
                ExpectEditorAlone(opener.join(" > ") + (key ? " and the back key" : " and Wstecz"));
                if (opener.size() > 1) {
                    Use("Gotowe");
                }
            }
        }

        // Done in the picker hands the suggestions over, and the editor keeps its way back.
        Use("0 Sugestii");
        UseNamed(Data::GetPictogramName(Data::GetPictogram(0)->Children.first()));
        Use("Gotowe");
        ExpectEditorAlone("Gotowe");
        Back(!bySwitch);
        EXPECT_TRUE(Screen().Shows(TextTranslationModule::GetWord("Odrzucić zmiany?")));
        Use("Nie");
        ExpectEditorAlone("Nie");

        // The home button asks about the work first, as back does; "Nie" leaves everything where it was.
        Use("Piktogram");
        ASSERT_TRUE(PickerOpen());
        Use("Menu główne");
        EXPECT_TRUE(Screen().Shows(TextTranslationModule::GetWord("Odrzucić zmiany?")));
        EXPECT_TRUE(View_EditElement::Instance()->IsActive());
        Use("Nie");
        EXPECT_TRUE(PickerOpen());
        Back(!bySwitch);
        ExpectEditorAlone("Menu główne, Nie");

        // "Tak" closes the picker and the editor with it, and leaves the home menu alone.
        Use("Piktogram");
        ASSERT_TRUE(PickerOpen());
        Use("Menu główne");
        Use("Tak");
        EXPECT_FALSE(Screen().Shows(TextTranslationModule::GetWord("Odrzucić zmiany?")));
        EXPECT_FALSE(PickerOpen());
        EXPECT_FALSE(PictogramComposer::Instance()->IsOpen());
        EXPECT_TRUE(View_Menu::Instance()->IsActive());
        EXPECT_EQ(OnShow(), QStringList({"HomeScreen"}));
        EXPECT_EQ(OnShow(Layer::Panel), QStringList());
    }

    bool bySwitch = false;
};

TEST_F(BackJourney, ByTouchEachPickerAndListOverTheEditorClosesAloneAndTheWorkIsAskedAbout) {
    WalkTheEditor();
}

TEST_F(BackJourney, ByASwitchEachPickerAndListOverTheEditorClosesAloneAndTheWorkIsAskedAbout) {
    bySwitch = true;
    WalkTheEditor();
}

TEST_F(BackJourney, EveryOtherPickerAndEditModeCloseOnBackAndLeaveTheirScreen) {
    const auto expectOn = [this](const View* screen, const QString& after) {
        SCOPED_TRACE(after.toStdString());
        EXPECT_FALSE(PickerOpen());
        EXPECT_TRUE(screen->IsActive());
        EXPECT_FALSE(View_Menu::Instance()->IsActive());
        EXPECT_EQ(OnShow().size(), 1) << OnShow().join(' ').toStdString();
        EXPECT_FALSE(OnShow(Layer::Panel).contains("SymbolPickerPage"));
    };
    LaunchAtHome();

    Uses({"Tablice komunikacyjne", "Tryb edycji", "Dodaj"});
    ASSERT_TRUE(PickerOpen());
    Back(true);
    expectOn(View_Communicate::Instance(), "the table's Dodaj");
    // Any answer of the picker ends the table's edit mode.
    Use("Tryb edycji");
    ASSERT_TRUE(View_Communicate::Instance()->InEditMode());
    Back(true);
    expectOn(View_Communicate::Instance(), "the table's edit mode");
    EXPECT_FALSE(View_Communicate::Instance()->InEditMode());

    Uses({"Menu główne", "Książka komunikacyjna", "Szukaj"});
    ASSERT_TRUE(PickerOpen());
    Back(true);
    expectOn(View_Main::Instance(), "the board's Szukaj");
    Use("Tryb edycji");
    ASSERT_TRUE(View_Main::Instance()->InEditMode());
    Back(true);
    expectOn(View_Main::Instance(), "the board's edit mode");
    EXPECT_FALSE(View_Main::Instance()->InEditMode());

    Uses({"Menu główne", "Paszport", "Wybierz, co lubię"});
    ASSERT_TRUE(PickerOpen());
    const View* passport = View_LeftMenu::Instance()->GetCurrentView();
    Back(true);
    expectOn(passport, "the passport's Wybierz, co lubię");

    Uses({"Menu główne", "Zadania", "Szablony", "Nowy szablon"});
    Screen().Type("Mycie");
    Screen().Press(Qt::Key_Return);
    Use("Wybierz piktogramy");
    ASSERT_TRUE(PickerOpen());
    const View* tasks = View_LeftMenu::Instance()->GetCurrentView();
    Back(true);
    expectOn(tasks, "the task's Wybierz piktogramy");
}

}  // namespace
}  // namespace ovra::test
