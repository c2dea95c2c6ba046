/*
 * Uses the app by switch and by pointer dwell. One journey runs once for each of the two methods,
 * and the other tests look closer at the switch: the order in which the scan visits the controls,
 * and what holding the switch does. Controls are chosen by name when the scan or pointer reaches
 * them, so each name must be on the screen at its turn. Within a test the sentence carries over
 * from step to step, and later expectations count on the words chosen before.
 */
#include <QTest>

#include "access/AccessSettings.h"
#include "access/VirtualMouse.h"
#include "communication/sentence/SentenceController.h"
#include "support/access/HandsFree.h"
#include "support/journeys/Journey.h"
#include "support/settings/SettingsBench.h"
#include "ui/grid/GridSlot.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

// The parameter is both the value given to the "virtualMouse" setting and the method that SelectAs
// uses, so the two can't drift apart.
class HandsFreeTest : public Journey, public testing::WithParamInterface<const char*> {
protected:
    void Select(const QStringList& names) {
        for (const QString& name : names) {
            SelectAs(GetParam(), Screen(), name);
        }
    }
};

TEST_P(HandsFreeTest, ASentenceIsBuiltAndSpokenAWordIsTypedAndTheWayHomeIsOpen) {
    LaunchAtHome();
    Choose("virtualMouse", GetParam());

    Select({"Książka komunikacyjna", "ja", "czynności", "chcieć", "Czytaj"});
    Screen().Screenshot(GetParam());
    // The symbols are called "ja" and "chcieć", but the sentence is spoken with the verb in its
    // right form.
    EXPECT_EQ(speech->last.text.trimmed(), "ja chcę");
    // Changed while it is being said, the sentence is another one, which the button reads; the one said it stops.
    Select({"Usuń słowo", "Czytaj"});
    EXPECT_EQ(speech->last.text.trimmed(), "ja");
    EXPECT_TRUE(SentenceController::Instance()->IsSpeaking());
    Select({"Zatrzymaj"});
    EXPECT_FALSE(SentenceController::Instance()->IsSpeaking());

    // The "ola" after the second "o" is a suggested word. It completes the letter already typed,
    // so the text is "ola ola" and not "ola oola".
    Select({"Menu główne", "Klawiatura", "o", "l", "a", "Spacja", "o", "ola", "Czytaj"});
    EXPECT_EQ(speech->last.text, "ola ola");

    Select({"Wstecz"});
    EXPECT_TRUE(View_Menu::Instance()->IsActive() && Screen().Find("Klawiatura"));
}

// The method becomes the suffix of the test's name, which must be unique and made of plain letters
// and digits.
INSTANTIATE_TEST_SUITE_P(By, HandsFreeTest, testing::Values("switchCtrl", "pointerCtrl"),
                         [](const auto& method) { return method.param; });

/// What a switch highlights in one round, from where the scan stands.
struct Round {
    // In the order of the scan; firstTile and lastTile are positions in this list and stay -1 when
    // no grid cell was highlighted.
    QStringList names;
    /// Of the cells of a grid.
    qsizetype firstTile = -1;
    qsizetype lastTile = -1;

    static Round Now() {
        Round round;
        // The limit ends the round even if the scan doesn't come back to its first control.
        for (int step = 0; step < 100; ++step) {
            const Selectable* control = VirtualMouse::Instance()->Scanner()->CurrentButton();
            // The round is over when the first name turns up again, so that name must not belong
            // to a second control. At step 0 the list is still empty, and the step > 0 test keeps
            // first() from being called on it.
            if (!control || (step > 0 && control->Name() == round.names.first())) {
                break;
            }
            if (qobject_cast<const GridSlot*>(control->parentItem())) {
                // The first position is kept once set and the last moves on: cells at steps 3 to 8
                // give 3 and 8.
                round.firstTile = round.firstTile < 0 ? step : round.firstTile;
                round.lastTile = step;
            }
            round.names.append(control->Name());
            // One scan interval moves the highlight on by one control; a longer step could skip
            // names.
            FrameLoop::Instance()->Step(ReadScanTuning().timeBetween);
            HandleEvents();
        }
        return round;
    }
};

class SwitchOrderTest : public Journey {};

TEST_F(SwitchOrderTest, TheHomeMenuOffersItsModulesFirstAndTheBoardItsSymbolsWithinThreeSteps) {
    LaunchAtHome();
    Choose("virtualMouse", "switchCtrl");
    Screen().Settle();
    EXPECT_THAT(Round::Now().names,
                testing::ElementsAre("Menu główne", "Wstecz", "Książka komunikacyjna", "Tablice komunikacyjne",
                                     "Biblioteka symboli", "Paszport", "Zadania", "Społeczność", "Gry", "Ustawienia",
                                     "Więcej", "Klawiatura", "Pomoc", "Wyjdź"));

    // "Menu główne" is offered on the home menu too, so this works from either screen. Coming in
    // anew puts the scan back at its start, where the round is expected to begin.
    const auto enterBoard = [this] {
        SelectBySwitch(Screen(), "Menu główne");
        SelectBySwitch(Screen(), "Książka komunikacyjna");
        Screen().Settle();
    };
    const auto typeSentence = [&] {
        for (const char* word : {"ja", "ty", "tak", "nie"}) {
            SelectBySwitch(Screen(), word);
        }
        EXPECT_TRUE(Screen().Shows("ja ty tak nie"));
        enterBoard();
    };
    const auto enterFolder = [&] { SelectBySwitch(Screen(), "czynności"); };
    const auto shrink = [&] {
        Screen().Resize({800, 480});
        enterBoard();
    };
    // What comes after reading aloud: the page buttons, or else the sentence.
    const std::tuple<const char*, VoidMethod, const char*> cases[] = {{"entered", enterBoard, "Usuń słowo"},
                                                                      {"sentence", typeSentence, "ja"},
                                                                      {"folder", enterFolder, "Następna strona"},
                                                                      {"small", shrink, "ja"}};
    // The order matters, as each case starts from what the one before left. The sentence typed in
    // the second is still there in the last, which is why "ja" follows the reading button there.
    for (const auto& [name, arrange, afterReading] : cases) {
        SCOPED_TRACE(name);
        arrange();
        Screen().Screenshot(QString("switch-board-%1").arg(name));
        const Round round = Round::Now();
        EXPECT_EQ(round.names.value(0), "Menu główne");
        // Positions count from 0, so two or three controls come before the first symbol. A round
        // without cells has -1 and fails here.
        EXPECT_GE(round.firstTile, 2);
        EXPECT_LE(round.firstTile, 3) << round.names.join(" | ").toStdString();
        EXPECT_EQ(round.names.mid(round.lastTile + 1, 2), QStringList({"Czytaj", afterReading}));
        EXPECT_EQ(round.names.mid(round.names.size() - 2), QStringList({"Tryb edycji", "Narzędzia"}));
    }
}

class SwitchHoldTest : public Journey {
protected:
    // Keypad Enter is the switch. It has to go down while the name is highlighted, and the 0.8
    // seconds of frames before its release make it a hold instead of a plain choice.
    void HoldSwitchOn(const QString& name) {
        WaitForHighlight(Screen(), name);
        QTest::keyPress(&Stage::Instance()->Window(), Qt::Key_Enter, Qt::KeypadModifier);
        StepFor(Seconds{0.8});
        QTest::keyRelease(&Stage::Instance()->Window(), Qt::Key_Enter, Qt::KeypadModifier);
        Screen().Settle();
    }
};

TEST_F(SwitchHoldTest, HoldingTheSwitchOnASymbolOpensItLargeAndThePanelIsScannedBackToTheBoard) {
    LaunchAtHome();
    Choose("virtualMouse", "switchCtrl");
    SelectBySwitch(Screen(), "Książka komunikacyjna");
    const SentenceController& sentence = *SentenceController::Instance();

    HoldSwitchOn("ja");
    // The enlarged symbol shows its name in capitals, which tells it from the "ja" on the board.
    EXPECT_TRUE(Screen().Shows("JA"));
    EXPECT_EQ(speech->last.text, "ja");
    EXPECT_TRUE(sentence.IsEmpty());
    Screen().Screenshot("switch-enlarged");
    SelectBySwitch(Screen(), "Dodaj do wyrażenia");
    EXPECT_FALSE(Screen().Shows("JA"));
    EXPECT_EQ(sentence.GetSentence().trimmed(), "ja");

    HoldSwitchOn("ty");
    EXPECT_TRUE(Screen().Shows("TY"));
    // Closing the panel adds nothing, so "ty" is absent from the sentence checked at the end.
    SelectBySwitch(Screen(), "Zamknij");
    EXPECT_FALSE(Screen().Shows("TY"));
    SelectBySwitch(Screen(), "tak");
    EXPECT_EQ(sentence.GetSentence().trimmed(), "ja tak");
}

}  // namespace
}  // namespace ovra::test
