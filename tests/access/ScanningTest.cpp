/*
 * Works the interface as the user of a single switch does: a highlight wanders from control to
 * control, and the switch acts on the one it stands on. SetUp turns this mode on; a test then puts
 * a dialog, a notice, the keyboard or a small panel on show, steps the frame loop until a named
 * control is highlighted and sends key or mouse events. What the callbacks do is gathered as words
 * in `answers`, so one comparison shows both what happened and in which order. Reversed mode swaps
 * the parts: there a press moves on and waiting clicks. The last tests compare the scan with what
 * a finger can reach.
 */
#include <QQmlComponent>
#include <QTest>

#include "access/scanning/ScanList.h"
#include "support/access/AccessBench.h"
#include "support/access/HandsFree.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/Stage.h"
#include "ui/dialogs/FastInfo.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/Toast.h"

namespace ovra::test {
namespace {

class ScanningTest : public AccessBench {
protected:
    void SetUp() override {
        AccessBench::SetUp();
        // The bench has to stand before the setting is chosen, and the settling lets the interface
        // take up the change before a test begins.
        Choose("virtualMouse", "switchCtrl");
        screen.Settle();
    }

    void Ask() {
        // The first callback is the one for No and the second the one for Yes. Each word ends in a
        // space, so an answer given twice would read `yes yes `.
        Notices::Instance()->AskYesNo(
            "Czy?", [this] { answers += "no "; }, [this] { answers += "yes "; });
        screen.Settle();
    }

    // Names in the order of the scan list, read without stepping a frame. Two results can be
    // compared as whole lists, which catches a control that was added, lost or moved.
    [[nodiscard]] static QStringList ScanNames() {
        QStringList names;
        for (const Selectable* control : ScanList::Of(Stage::Instance()->Root()).controls) {
            names.append(control->Name());
        }
        return names;
    }

    /// A button that does something else when held, one that does not, and one whose hold only swallows a touch, which
    /// write what they did to `answers`.
    void ShowHoldable() {
        QQmlComponent panel(&Stage::Instance()->Engine());
        panel.setData(
            "import QtQuick; import Ovra.Ui; Surface { anchors.fill: parent; Column { "
            "ActionButton { caption: 'Trzymaj'; holdable: true } ActionButton { caption: 'Zwykły' } "
            "ActionButton { caption: 'Klawisz'; holdable: true; switchHolds: false } } }",
            {});
        // The created item belongs to the caller, and `surface` keeps it. The parent set on the
        // next line is only the visual one and does not take it over.
        surface.reset(qobject_cast<QQuickItem*>(panel.create()));
        surface->setParentItem(Stage::Instance()->LayerItem(Layer::Dialog));
        screen.Settle();
        for (const QString name : {"Trzymaj", "Zwykły", "Klawisz"}) {
            Selectable* button = screen.Find(name);
            // The name is copied into each lambda because the loop variable is gone when the
            // signals arrive. A click writes `Trzymaj ` and a hold `held Trzymaj `.
            QObject::connect(button, &Selectable::activated, &owner, [this, name] { answers += name + " "; });
            QObject::connect(button, &Selectable::longPressed, &owner,
                             [this, name] { answers += "held " + name + " "; });
        }
    }

    // Press and release are split so that time can pass between them. Down() steps no frame, so a
    // check right after it sees what the press did by itself; Up() does step.
    void Down() { QTest::keyPress(&window, Qt::Key_Enter, Qt::KeypadModifier); }
    void Up() {
        QTest::keyRelease(&window, Qt::Key_Enter, Qt::KeypadModifier);
        StepFrames();
    }

    // Grows with each callback. Nothing clears it on its own, so tests that run several rounds
    // either clear it themselves or count on the sum.
    QString answers;
    // As a member of the derived class it is destroyed before the members of AccessBench, so the
    // panel goes first.
    std::unique_ptr<QQuickItem> surface;
};

TEST_F(ScanningTest, EachKindOfSwitchAnswersADialogAndAnOrdinaryTapIsNoSwitch) {
    const QList<VoidMethod> switches{[&] { screen.Press(Qt::Key_Enter, Qt::KeypadModifier); },
                                     [&] {
                                         QTest::mouseClick(&window, Qt::RightButton, {}, {5, 400});
                                     },
                                     [&] {
                                         screen.TapAt({1275, 400});
                                     }};
    for (const VoidMethod& press : switches) {
        Ask();
        // Each try moves the clock on by one second and then looks. The comma operator makes the
        // lambda return the comparison and not the result of the step.
        ASSERT_TRUE(StepUntil([] { return FrameLoop::Instance()->Step(Seconds{1}), Highlighted() == "Tak"; }));
        screen.Screenshot("scanning");
        // Ten pixels further in than the edge tap at 1275, this one is an ordinary tap. It has to
        // leave the question open for the press that follows.
        screen.TapAt({1265, 400});
        press();
    }
    // Nothing is cleared between the rounds, so the three kinds of switch have to add one `yes `
    // each.
    EXPECT_EQ(answers, "yes yes yes ");
}

TEST_F(ScanningTest, AJoystickTakenForASwitchPressesWithEveryDirection) {
    // The first row spells out the tuple type for the rest, with QString() making the third field
    // a QString. W does nothing as long as the type is `button`; with `joystick` both W and A
    // press, but 1 still does not.
    for (const auto& [type, key, answer] : {std::tuple{"button", Qt::Key_W, QString()},
                                            {"joystick", Qt::Key_W, "yes "},
                                            {"joystick", Qt::Key_A, "yes "},
                                            {"joystick", Qt::Key_1, ""}}) {
        Choose("switch_type", type);
        answers.clear();
        Ask();
        ASSERT_TRUE(StepUntil([] { return FrameLoop::Instance()->Step(Seconds{1}), Highlighted() == "Tak"; }));
        screen.Press(key);
        EXPECT_EQ(answers, answer) << type << ' ' << static_cast<char>(key);
        // A press that did nothing leaves the question open. Answering it here keeps the next
        // round from meeting two dialogs, and the `no ` this writes is cleared at the top of the
        // loop.
        if (answers.isEmpty()) {
            SelectBySwitch(screen, "Nie");
        }
    }
}

TEST_F(ScanningTest, WhatGoesAwayByItselfCostsNoStepAndATapStillClosesIt) {
    // Functions and not ready-made notices, since a round needs two of them: one on show while the
    // scan is checked, and one to tap away.
    const QList<std::pair<QString, std::function<QObject*()>>> notices{
        {"a toast", [] { return Toast::Create("Włączono tryb edycji"); }},
        {"a timed banner", [] { return FastInfo::Create("Włączono tryb edycji", Qt::red, Seconds{10}); }}};
    for (const auto& [kind, show] : notices) {
        SCOPED_TRACE(kind.toStdString());
        answers.clear();
        Ask();
        const QStringList steps = ScanNames();
        show();
        screen.Settle();
        // Nor is a button of its own.
        EXPECT_EQ(ScanNames(), steps);
        SelectBySwitch(screen, "Tak");
        EXPECT_EQ(answers, "yes ");

        // A QPointer turns null when its object is deleted, so the check at the end proves that
        // the tap destroyed the notice and did not just hide it.
        const QPointer<QObject> notice = show();
        screen.Settle();
        screen.Tap("Włączono tryb edycji");
        EXPECT_FALSE(notice);
    }
}

TEST_F(ScanningTest, ABannerThatWaitsForItsTapIsScannedWithItsButton) {
    QStringList taps;
    // With zero seconds the banner waits for its tap, so unlike the ten-second one above it has to
    // be in the scan, both its reading button and the banner itself.
    FastInfo::Create("Nowe symbole", Qt::white, Seconds{0}, [&] { taps.append("reload"); });
    screen.Settle();
    WaitForHighlight(screen, "Przeczytaj na głos");
    SelectBySwitch(screen, "Nowe symbole");
    EXPECT_EQ(taps, QStringList{"reload"});
}

TEST_F(ScanningTest, InReversedModeAPressMovesOnAndWaitingClicks) {
    Choose("reversed_switch", "yes");
    Ask();
    // Here a press moves the highlight. The limit of ten makes the test fail, not hang, if `Tak`
    // is never reached.
    for (int presses = 0; presses < 10 && Highlighted() != "Tak"; ++presses) {
        screen.Press(Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_EQ(answers, "");
    // No press now: a little over a second of waiting is what clicks `Tak`.
    StepFor(Seconds{1.1});
    EXPECT_EQ(answers, "yes ");
}

TEST_F(ScanningTest, EachKindOfSwitchHeldOnAControlThatCanBeHeldGivesItsLongPressAndLetGoSoonerItsClick) {
    // The A key in the last row needs this setting. The other three switches work under it too, so
    // one setup serves all four.
    Choose("switch_type", "joystick");
    struct Switch {
        const char* name;
        VoidMethod down;
        VoidMethod up;
    };
    const Switch switches[] = {
        {"keypad Enter", [&] { Down(); }, [&] { Up(); }},
        {"right button",
         [&] {
             QTest::mousePress(&window, Qt::RightButton, {}, {5, 400});
         },
         [&] {
             QTest::mouseRelease(&window, Qt::RightButton, {}, {5, 400});
         }},
        // A finger that slips out of the strip is still the switch.
        {"edge",
         [&] {
             QTest::mousePress(&window, Qt::LeftButton, {}, {1275, 400});
         },
         [&] {
             QTest::mouseRelease(&window, Qt::LeftButton, {}, {1200, 400});
         }},
        {"joystick", [&] { QTest::keyPress(&window, Qt::Key_A); }, [&] { QTest::keyRelease(&window, Qt::Key_A); }},
    };
    ShowHoldable();
    for (const Switch& held : switches) {
        SCOPED_TRACE(held.name);
        answers.clear();
        WaitForHighlight(screen, "Trzymaj");
        held.down();
        // Too short for a long press. The control shows as pressed, but nothing is written until
        // the release settles that this was a click.
        StepFor(Seconds{0.3});
        EXPECT_TRUE(screen.Find("Trzymaj")->IsPressed());
        EXPECT_EQ(answers, "");
        held.up();
        StepFrames();
        EXPECT_EQ(answers, "Trzymaj ");

        // The click has left the highlight where it was, so the same control can be held at once
        // without waiting for the scan to come round.
        held.down();
        // Longer than a scan step: the scan waits on the held control.
        StepFor(Seconds{1.5});
        // The long press is given during the hold and ends the pressed state. Letting go
        // afterwards must not add a click, which the same string after the release confirms.
        EXPECT_EQ(answers, "Trzymaj held Trzymaj ");
        EXPECT_EQ(Highlighted(), "Trzymaj");
        EXPECT_FALSE(screen.Find("Trzymaj")->IsPressed());
        held.up();
        StepFrames();
        EXPECT_EQ(answers, "Trzymaj held Trzymaj ");
        // The release sets the scan going again, and a step later the highlight is on the next
        // button.
        StepFor(Seconds{1.1});
        EXPECT_EQ(Highlighted(), "Zwykły");
    }
}

TEST_F(ScanningTest, AControlWithoutALongPressIsPressedAsTheSwitchGoesDownAndTheScanGoesOnWhileItIsHeld) {
    ShowHoldable();
    // One whose hold gives nothing but the loss of the press counts as one without.
    for (const QString name : {"Zwykły", "Klawisz"}) {
        SCOPED_TRACE(name.toStdString());
        answers.clear();
        WaitForHighlight(screen, name);
        Down();
        // Checked with the switch still down and no frame stepped: there is no long press to wait
        // for, so the click does not wait for the release.
        EXPECT_EQ(answers, name + " ");
        StepFor(Seconds{1.1});
        EXPECT_NE(Highlighted(), name);
        // By now another control is highlighted. The release must neither click that one nor
        // repeat the first.
        Up();
        EXPECT_EQ(answers, name + " ");
    }
}

TEST_F(ScanningTest, InReversedModeHoldingGivesTheLongPressOfTheHighlightedControlAndAShortPressMovesOn) {
    Choose("reversed_switch", "yes");
    ShowHoldable();
    for (int presses = 0; presses < 10 && Highlighted() != "Trzymaj"; ++presses) {
        screen.Press(Qt::Key_Enter, Qt::KeypadModifier);
    }
    Down();
    // Past the time at which waiting would click.
    StepFor(Seconds{1.5});
    EXPECT_EQ(Highlighted(), "Trzymaj");
    // The long press was already given, so this release writes nothing more and does not move the
    // highlight either. Had it moved on, the short press below would end beyond `Zwykły`.
    Up();
    EXPECT_EQ(answers, "held Trzymaj ");

    Down();
    StepFor(Seconds{0.2});
    Up();
    EXPECT_EQ(Highlighted(), "Zwykły");
    EXPECT_EQ(answers, "held Trzymaj ");
}

TEST_F(ScanningTest, AHoldThatTheWindowLosesTrackOfIsCalledOff) {
    ShowHoldable();
    WaitForHighlight(screen, "Trzymaj");
    Down();
    // Stands for the window losing the focus in mid-hold, when the release may never arrive. The
    // hold has to end here: the control is let go, the scan moves on, and a release that does come
    // late writes nothing.
    QFocusEvent lost(QEvent::FocusOut);
    QCoreApplication::sendEvent(&window, &lost);
    StepFor(Seconds{1.1});
    EXPECT_FALSE(screen.Find("Trzymaj")->IsPressed());
    EXPECT_NE(Highlighted(), "Trzymaj");
    Up();
    EXPECT_EQ(answers, "");
}

TEST_F(ScanningTest, HomeDeclinesTheDialogInSightButNotOneThatComesUpOnTheWay) {
    Ask();
    // The way home can be scanned while the question is open, and taking it counts as answering
    // No.
    SelectBySwitch(screen, "Menu główne");
    EXPECT_EQ(answers, "no ");

    // No frame is stepped between these two calls, so the message counts as one that comes up on
    // the way and has to outlast the trip home.
    Notices::Instance()->Inform("Uwaga", "Nie zapisano");
    Bar().GoHome();
    EXPECT_TRUE(screen.Shows("Nie zapisano"));
}

TEST_F(ScanningTest, InReversedModeWaitingOutLongWorkDoesNotGoHome) {
    Choose("reversed_switch", "yes");
    QObject::connect(&Bar(), &View_LeftMenu::wentHome, &owner, [this] { answers += "home "; });
    // Waiting is a click in this mode, and three seconds are well past the 1.1 that clicked `Tak`
    // above. With the bar on show that must not press the way home; after Stop() something has to
    // be highlighted again.
    LoadBar::Run("Eksport");
    StepFor(Seconds{3});
    EXPECT_EQ(answers, "");

    LoadBar::Stop();
    StepFrames();
    EXPECT_NE(Highlighted(), "");
}

TEST_F(ScanningTest, AWayHomeThatAScreenCoversIsShownWhereItLies) {
    const auto frameOnHome = [this] {
        WaitForHighlight(screen, "Menu główne");
        // value(0) gives null on an empty list, so a missing frame is reported as false and does
        // not crash the test.
        const QQuickItem* frame = Stage::Instance()->LayerItem(Layer::Pointer)->childItems().value(0);
        return frame ? frame->property("standIn").toBool() : false;
    };
    Ask();
    EXPECT_FALSE(frameOnHome());
    SelectBySwitch(screen, "Tak");

    // The question above left the way home in plain view, and `standIn` was false. This black
    // surface fills its parent and hides it, so the frame has to mark the place itself.
    QQmlComponent cover(&Stage::Instance()->Engine());
    cover.setData(
        "import QtQuick; import Ovra.Ui; Surface { anchors.fill: parent; "
        "Rectangle { anchors.fill: parent; color: 'black' } "
        "ActionButton { x: 12; y: 12; caption: 'Zamknij' } }",
        {});
    // Declared after `cover` and so destroyed before it, which also takes the item off the stage.
    const std::unique_ptr<QQuickItem> player(qobject_cast<QQuickItem*>(cover.create()));
    player->setParentItem(Stage::Instance()->LayerItem(Layer::Dialog));
    EXPECT_TRUE(frameOnHome());
}

TEST_F(ScanningTest, AScannedClickMeetsTheLock) {
    Lock("hasło");
    bool opened = false;
    // `guarded` puts the entry behind the lock. A click from the scan has to be stopped there just
    // like a tap: the message shows and `open` does not run.
    Home().Register({.icon = "lock", .caption = "Opiekun", .open = [&] { opened = true; }, .guarded = true});
    Home().Enable();

    SelectBySwitch(screen, "Opiekun");

    EXPECT_FALSE(opened);
    EXPECT_TRUE(screen.Shows("Ograniczony dostęp"));
}

TEST_F(ScanningTest, ASwitchAloneTypesAWordWithCompletion) {
    QString typed;
    MyKeyboard::Create({.initvalue = "domek", .callback = [&](const QString& text) { typed = text; }});
    // The text starts as `domek`. After the space and `d`, the suggestion `domek` takes the place
    // of the letter begun, giving `domek domek` and not `domek ddomek`.
    for (const char* name : {"Spacja", "d", "domek", "Gotowe"}) {
        SelectBySwitch(screen, name);
    }
    EXPECT_EQ(typed, "domek domek");
}

TEST_F(ScanningTest, TheKeyboardShowsNoEmptySuggestionForASwitchToPass) {
    MyKeyboard::Create({.initvalue = "d", .callback = [](const QString&) {}});
    screen.Settle();
    QQuickItem* root = Stage::Instance()->Root();
    const Surface* keyboard = TopmostSurface(root);
    int shown = 0;
    for (const QQuickItem* item : VisibleItems(root)) {
        if (const auto* control = qobject_cast<const Selectable*>(item); control && keyboard->isAncestorOf(item)) {
            EXPECT_FALSE(control->Name().isEmpty());
            ++shown;
        }
    }
    // Without this count the test would also pass if the loop had found no control on the keyboard
    // at all.
    EXPECT_GT(shown, 0);
}

TEST_F(ScanningTest, WhatAFingerReachesBesideTheKeyboardASwitchReachesToo) {
    MyKeyboard::Create({.initvalue = "dom", .callback = [](const QString&) {}});
    screen.Settle();
    QQuickItem* root = Stage::Instance()->Root();
    const QList<Selectable*> scanned = ScanList::Of(root).controls;
    int besideTheKeyboard = 0;
    for (Selectable* control : ControlsOf(root)) {
        const QPointF centre = control->mapToScene(control->boundingRect().center());
        // ControlAt tells what lies uppermost at that point, so a control whose centre is covered
        // by another is not asked for in the scan.
        if (ControlAt(root, centre) == control) {
            EXPECT_TRUE(scanned.contains(control)) << control->Name().toStdString();
            besideTheKeyboard += TopmostSurface(root)->isAncestorOf(control) ? 0 : 1;
        }
    }
    // The navigation bar stays in sight, and a finger can use it.
    EXPECT_GT(besideTheKeyboard, 0);
}

}  // namespace
}  // namespace ovra::test
