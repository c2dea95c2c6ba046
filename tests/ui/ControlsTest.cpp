/*
 * Checks how single controls answer taps, keys, a lock and a screen reader, each shown on a plain
 * stage without the shell. Controls are found by their caption, and signal spies or counters tell
 * how often they were activated. What Stage::Show returns is kept in a local while the test works
 * with the item. Tear-down also checks the log for QML warnings, so a test can fail there after
 * its own expectations have passed.
 */
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "support/framework/FrameworkBench.h"
#include "support/ui/TestStage.h"
#include "ui/controls/AccessState.h"
#include "ui/controls/Stage.h"
#include "ui/controls/TapGuard.h"

namespace ovra::test {
namespace {

class ControlsTest : public TestStage, public FrameworkBench {
protected:
    void Build(Scene& built) override { AddTo(built); }
    // The log is checked after the bench is torn down, so that warnings raised while the scene
    // goes away are seen too.
    void TearDown() override {
        FrameworkBench::TearDown();
        ExpectNoQmlWarnings(log);
    }

    static StageItem Button(QVariantMap properties) {
        // Inserting a map overwrites equal keys, so a caption or an icon given by the caller would
        // be replaced by these.
        properties.insert({{"caption", "Czytaj"}, {"icon", "volume_up"}});
        return Stage::Show(Layer::Screen, "Ovra/Ui/controls/ActionButton.qml", properties);
    }
};

TEST_F(ControlsTest, ATapActivatesAndALongPressDoesNot) {
    const StageItem button = Button({{"holdable", true}});
    const QSignalSpy activated(screen.Find("Czytaj"), &Selectable::activated);
    const QSignalSpy held(screen.Find("Czytaj"), &Selectable::longPressed);

    screen.Tap("Czytaj");
    screen.Hold("Czytaj");
    // A drag must add to neither count, so both stay at one.
    screen.Drag({10, 10}, {600, 600});

    EXPECT_EQ(activated.size(), 1);
    EXPECT_EQ(held.size(), 1);
}

TEST_F(ControlsTest, EveryWayOfActivatingPassesTheLock) {
    // Keeps the actions instead of running them, so the test decides when the lock opens. Nothing
    // hands it to the button: being alive is enough to put it in the way of a guarded control.
    struct Lock : AccessGuard {
        void Knock(VoidMethod action) override { waiting.append(std::move(action)); }
        QList<VoidMethod> waiting;
    } lock;
    const StageItem button = Button({{"guarded", true}});
    const QSignalSpy activated(screen.Find("Czytaj"), &Selectable::activated);

    screen.Tap("Czytaj");
    screen.Find("Czytaj")->Activate();
    ASSERT_EQ(lock.waiting.size(), 2);
    EXPECT_TRUE(activated.isEmpty());

    // Two actions wait but only one is let through, so the signal comes once.
    lock.waiting.first()();
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(ControlsTest, ASurfaceHidesTheControlsUnderIt) {
    const StageItem button = Button({});
    const QSignalSpy activated(screen.Find("Czytaj"), &Selectable::activated);
    // The surface holds no control of its own. It must still swallow the tap and take the button
    // out of what Find can reach.
    Surface cover(Stage::Instance()->LayerItem(Layer::Dialog));
    cover.setSize(window.size());

    screen.TapAt({10, 10});

    EXPECT_TRUE(activated.isEmpty());
    EXPECT_EQ(screen.Find("Czytaj"), nullptr);
    EXPECT_EQ(TopmostSurface(window.contentItem()), &cover);
}

TEST_F(ControlsTest, TheSecondTapOfADoubleTapDoesNothingOnThePanelThatTheFirstOpened) {
    const StageItem button = Button({});
    std::unique_ptr<Surface> panel;
    int panelTaps = 0;
    // Every activation builds a new panel with one control over the whole window, so a second tap
    // at the same point lands on that control. panelTaps is never reset: the expected values run
    // 0, 1, 2, 3.
    QObject::connect(screen.Find("Czytaj"), &Selectable::activated, [&] {
        panel = std::make_unique<Surface>(Stage::Instance()->LayerItem(Layer::Dialog));
        panel->setSize(window.size());
        auto* onPanel = new Selectable(panel.get());
        onPanel->setSize(window.size());
        QObject::connect(onPanel, &Selectable::activated, [&] { ++panelTaps; });
    });
    const QPointF at = screen.Find("Czytaj")->Rectangle().center();
    // Taps as quick as a trembling hand, which the driver's own taps are not.
    const auto quickTap = [&](QPointF where) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, where.toPoint());
        screen.Settle();
    };
    // Removing the panel uncovers the button, and the tap opens a fresh panel, which starts the
    // guard's time anew. A failed ASSERT in here leaves only the lambda, not the test.
    const auto reopen = [&] {
        panel.reset();
        quickTap(at);
        ASSERT_NE(panel, nullptr);
    };

    reopen();
    quickTap(at);
    EXPECT_EQ(panelTaps, 0);
    // Once the window has passed, a tap at the very same point counts again.
    StepFor(TapGuard::kWindow);
    quickTap(at);
    EXPECT_EQ(panelTaps, 1);

    // Elsewhere on the panel, or by a switch, it counts at once.
    reopen();
    quickTap(at + QPointF(2 * TapGuard::kReach, 0));
    EXPECT_EQ(panelTaps, 2);
    reopen();
    // Activate() has no position and does not come from a tap, so the guard must let it through
    // even at once.
    panel->findChild<Selectable*>()->Activate();
    EXPECT_EQ(panelTaps, 3);
}

// What a screen reader hears of a control: its words without their markup, and whether it can be pressed.
TEST_F(ControlsTest, AScreenReaderGetsPlainNamesAndHearsOfDisabledControls) {
    // The first caption loses its tags and has its entity decoded. In "Ola <3" the sign opens no
    // tag, so the text must come through whole.
    for (const auto& [caption, spoken, enabled] :
         {std::tuple{"Pomoc dla: <i>Ola &amp; Jaś</i>", "Pomoc dla: Ola & Jaś", true},
          {"Ola <3", "Ola <3", true},
          {"OK", "OK", false}}) {
        StageItem button = Stage::Show(Layer::Screen, "Ovra/Ui/controls/ActionButton.qml",
                                       {{"caption", caption}, {"icon", "check"}, {"enabled", enabled}});
        screen.Settle();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button.Item());
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), spoken);
        EXPECT_EQ(reader->state().disabled, !enabled) << caption;
    }
}

TEST_F(ControlsTest, AFieldIsFilledByEitherKeyboard) {
    const StageItem field = Stage::Show(Layer::Screen, "Ovra/Ui/controls/InputField.qml", {{"placeholder", "Login"}});
    screen.Tap("Login");
    screen.Type("hasło");
    EXPECT_EQ(field->property("text").toString(), "hasło");

    AccessState::Instance()->SetAppKeyboard(true);
    // Plays the app's own keyboard: it answers at once with the field's present text and a "!", so
    // "hasło" becomes "hasło!" without a key being pressed.
    QObject::connect(AccessState::Instance(), &AccessState::keyboardRequested,
                     [](const QString& text, bool, const StringMethod& onEnter) { onEnter(text + "!"); });
    screen.Tap("Login");
    EXPECT_EQ(field->property("text").toString(), "hasło!");
}

TEST_F(ControlsTest, AReleasedItemDoesNotMissWhatItShowed) {
    StageItem area = Stage::Show(Layer::Screen, "Ovra/Ui/controls/ScrollArea.qml");
    // The buttons refer to the area's first child, so the order in which the two go away matters
    // below.
    StageItem buttons = Stage::Show(Layer::Screen, "Ovra/Ui/controls/ScrollButtons.qml",
                                    {{"view", QVariant::fromValue(area->childItems().first())}});

    buttons.Reset();
    // Deletes the item while `area` still holds it, so the handle must cope with its item being
    // gone when the scope ends.
    delete area.Item();
    screen.Settle();

    EXPECT_TRUE(Stage::Instance()->LayerItem(Layer::Screen)->childItems().isEmpty());
}

}  // namespace
}  // namespace ovra::test
