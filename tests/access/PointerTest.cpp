/*
 * Tests the on-screen pointer, driven by keys, a joystick, a gaze or a Bluetooth joystick. Most
 * tests choose an access method, bring the pointer over a button that counts its activations and
 * let simulated time pass, so the durations are the heart of the checks. Input comes from fakes
 * that the tests set or signal by hand. The last tests follow the calls made to the Bluetooth
 * link.
 */
#include <QSignalSpy>
#include <QTest>

#include "framework/files/IO.h"
#include "support/access/AccessBench.h"
#include "support/access/HandsFree.h"
#include "ui/controls/AccessState.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class PointerTest : public AccessBench {
protected:
    // The base sets up first, as the button needs its stage. Tests that cover this button with
    // another connect that one to the same counter.
    void SetUp() override {
        AccessBench::SetUp();
        button =
            Stage::Show(Layer::Panel, "Ovra/Ui/controls/ActionButton.qml", {{"caption", "Cel"}, {"x", 300}, {"y", 2}});
        QObject::connect(screen.Find("Cel"), &Selectable::activated, [this] { ++clicks; });
    }

    static void Use(const QString& method) {
        Choose("virtualMouse", method);
        StepFrames();
    }

    StageItem button;
    int clicks = 0;
};

TEST_F(PointerTest, KeysSteerAsTheJoysticksAreWiredAndTurnWithTheSetting) {
    Choose("mouseAutoReturn", "center");
    Use("pointerCtrl");
    // The vectors are the movement expected in one second, 150 pixels, with y growing downwards.
    // At 0° W goes up, S left, A down and D right. At 90° they turn a quarter counterclockwise, so
    // W goes left and D up.
    for (const auto& [rotation, key, way] : {std::tuple{"0°", Qt::Key_W, QPointF(0, -150)},
                                             {"0°", Qt::Key_S, {-150, 0}},
                                             {"0°", Qt::Key_A, {0, 150}},
                                             {"0°", Qt::Key_D, {150, 0}},
                                             {"90°", Qt::Key_W, {-150, 0}},
                                             {"90°", Qt::Key_D, {0, -150}},
                                             {"180°", Qt::Key_W, {0, 150}}}) {
        Choose("mouseRotation", rotation);
        // The pointer is not put back between the rows, so only the difference counts.
        const QPointF from = VirtualMouse::Position();
        HoldKey(key, Seconds{1});
        EXPECT_EQ(VirtualMouse::Position() - from, way) << rotation << ' ' << static_cast<char>(key);
    }
}

TEST_F(PointerTest, ThePointerIsALargeRingAtEverySize) {
    Use("pointerCtrl");
    HoldKey(Qt::Key_D, Seconds{2});
    HoldKey(Qt::Key_A, Seconds{1});
    for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
        screen.Resize(size);
        // value(0) gives null for an empty layer, which the assertion catches before the marker is
        // used.
        QQuickItem* marker = Stage::Instance()->LayerItem(Layer::Pointer)->childItems().value(0);
        ASSERT_NE(marker, nullptr);
        EXPECT_GE(marker->childrenRect().width(), 48) << size.width();
        screen.Screenshot(QString("pointer-%1").arg(size.width()));
    }
}

TEST_F(PointerTest, ADwellClicksOnceForEachStopAndThePointerThenGoesHome) {
    Choose("mouseAutoReturn", "center");
    Use("pointerCtrl");
    SteerTo(screen, "Cel");
    StepFor(Seconds{4.5});
    EXPECT_EQ(clicks, 0);

    // The pointer stays over the button far longer than a dwell takes, yet a second click must not
    // come. By then it has returned to the middle of the 1280 x 800 window.
    StepFor(Seconds{20});

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(VirtualMouse::Position(), QPointF(640, 400));
}

TEST_F(PointerTest, AButtonClicksUnlessThePointerLeavesMeanwhile) {
    Choose("mouseSTenabled", "no");
    Use("pointerCtrl");
    SteerTo(screen, "Cel");
    HoldKey(Qt::Key_1, FrameLoop::kFrameTime);
    StepFrames();
    EXPECT_EQ(clicks, 1);

    // The button goes down over the control, but D carries the pointer 300 pixels to the right
    // before it comes up, so the count stays at 1.
    joystick.held = true;
    StepFrames();
    HoldKey(Qt::Key_D, Seconds{2});
    joystick.held = false;
    StepFrames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ItsButtonHeldOnAControlThatCanBeHeldGivesTheLongPressAndNoClick) {
    Choose("mouseSTenabled", "no");
    Use("pointerCtrl");
    Selectable* target = screen.Find("Cel");
    // Without this a press and release over the button is a click, as in the test above.
    target->setProperty("holdable", true);
    int held = 0;
    QObject::connect(target, &Selectable::longPressed, [&] { ++held; });
    SteerTo(screen, "Cel");
    // The same hold of one second by both ways of pressing, the 1 key and the joystick's button;
    // each has to give one long press.
    const VoidMethod holds[] = {[&] {
                                    QTest::keyPress(&window, Qt::Key_1);
                                    StepFor(Seconds{1});
                                    QTest::keyRelease(&window, Qt::Key_1);
                                },
                                [&] {
                                    joystick.held = true;
                                    StepFor(Seconds{1});
                                    joystick.held = false;
                                }};
    for (const VoidMethod& hold : holds) {
        hold();
        StepFrames(2);
    }
    EXPECT_EQ(held, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ADwellStartsOverOnAnotherControl) {
    Use("pointerCtrl");
    SteerTo(screen, "Cel");
    StepFor(Seconds{4.5});
    // The new button lies exactly over the old one, so the control under the pointer changes
    // though the pointer stands still.
    const StageItem cover =
        Stage::Show(Layer::Panel, "Ovra/Ui/controls/ActionButton.qml", {{"caption", "Nowy"}, {"x", 300}, {"y", 2}});
    QObject::connect(screen.Find("Nowy"), &Selectable::activated, [this] { ++clicks; });
    // Nine seconds in all, but only 4.5 on the new button: no click yet. One second more completes
    // its own dwell.
    StepFor(Seconds{4.5});
    EXPECT_EQ(clicks, 0);
    StepFor(Seconds{1});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ItIsNotPulledOffASmallControlOntoItsNeighbour) {
    Choose("mouseSTenabled", "no");
    Use("pointerCtrl");
    // At 48 x 48 the button ends 12 pixels left of its neighbour and 10 above it, close enough for
    // a pull towards the wrong one to show.
    button->setSize({48, 48});
    const StageItem neighbour =
        Stage::Show(Layer::Panel, "Ovra/Ui/controls/ActionButton.qml", {{"caption", "Obok"}, {"x", 360}, {"y", 60}});
    SteerTo(screen, "Cel");
    StepFor(Seconds{3});
    EXPECT_TRUE(screen.Find("Cel")->Rectangle().contains(VirtualMouse::Position()));
}

TEST_F(PointerTest, PushingAgainstAnEdgeIsReportedInEveryFrame) {
    Use("pointerCtrl");
    const QSignalSpy edges(AccessState::Instance(), &AccessState::pointerAtEdge);
    QList<PointerEvent> events;
    QObject::connect(VirtualMouse::Instance(), &VirtualMouse::pointerEvent, &owner,
                     [&](PointerEvent event) { events.append(event); });

    QTest::keyPress(&window, Qt::Key_W);
    StepFrames(2);
    QTest::keyRelease(&window, Qt::Key_W);
    StepFrames();

    using enum PointerEvent;
    // The first three events belong to the first frame, the next three to the second, where the
    // key is still held, and the last two to the frame after the release. The edge is reported in
    // both held frames, hence the two signals.
    EXPECT_THAT(events, ElementsAre(BoundUp, UpStart, KeyStart, BoundUp, Up, AnyKey, UpStop, KeyStop));
    EXPECT_EQ(edges.size(), 2);
}

TEST_F(PointerTest, AGazeClicksAgainAndAgain) {
    Use("eyesCtrl");
    // The gaze is given in global coordinates, so the button's centre has to be mapped from the
    // window.
    gaze.point = window.mapToGlobal(screen.Find("Cel")->Rectangle().center());
    StepFor(Seconds{6.5});
    // Unlike the pointer's dwell, a gaze resting in one place clicks again: 3.5 seconds give one
    // click in the tests below, 6.5 give two.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(AccessState::Instance()->IsPaginationOnly());
}

TEST_F(PointerTest, AStoredGazeChoiceStartsTheGazeThoughTheStoredListLacksIt) {
    StepFrames(3);
    Json file = Settings::Instance()->GetJson();
    for (Json& choice : file["Variants"]) {
        if (choice["name"] == "virtualMouse") {
            choice["variants"] = QStringList{"touch", "pointerCtrl", "switchCtrl"};
            // Index 3 is one past the end of the stored list of three. It has to be taken as the
            // gaze and not be rejected or cut down to the last entry.
            choice["current"] = 3;
        }
    }
    // The file is changed behind the running settings, and the restart makes them read it.
    IO::SaveJson(Settings::SettingsPath(), file);
    Restart();
    StepFrames();

    EXPECT_TRUE(VirtualMouse::IfEyes());
    // The button and its counter are set up anew for the restarted app.
    button = Stage::Show(Layer::Panel, "Ovra/Ui/controls/ActionButton.qml", {{"caption", "Cel"}, {"x", 300}, {"y", 2}});
    QObject::connect(screen.Find("Cel"), &Selectable::activated, [this] { ++clicks; });
    gaze.point = window.mapToGlobal(screen.Find("Cel")->Rectangle().center());
    StepFor(Seconds{3.5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AGazeThatStandsStillWhileTheScreenChangesUnderItWaitsUntilItMoves) {
    Use("eyesCtrl");
    gaze.point = window.mapToGlobal(screen.Find("Cel")->Rectangle().center());
    StepFor(Seconds{2});
    const StageItem cover =
        Stage::Show(Layer::Panel, "Ovra/Ui/controls/ActionButton.qml", {{"caption", "Nowy"}, {"x", 300}, {"y", 2}});
    QObject::connect(screen.Find("Nowy"), &Selectable::activated, [this] { ++clicks; });
    // Six seconds would be enough for a click if the gaze had moved; standing still since before
    // the change, it must give none.
    StepFor(Seconds{6});
    EXPECT_EQ(clicks, 0);

    *gaze.point += QPointF(1, 0);
    // A move of one pixel is enough to start the dwell on the new button.
    StepFor(Seconds{3.5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AStoredChoiceOfYesOrNoToThePointerIsCarriedOver) {
    // The old list was yes, no. Taken as an index into the present list, which starts with touch
    // and pointerCtrl, 0 would give touch and 1 the pointer, just the wrong way round.
    for (const auto& [stored, pointer] : {std::pair{0, true}, {1, false}}) {
        StepFrames(3);
        Json file = Settings::Instance()->GetJson();
        for (Json& choice : file["Variants"]) {
            if (choice["name"] == "virtualMouse") {
                choice["variants"] = QStringList{"yes", "no"};
                choice["current"] = stored;
            }
        }
        IO::SaveJson(Settings::SettingsPath(), file);
        Restart();
        StepFrames();
        EXPECT_EQ(VirtualMouse::IfPointer(), pointer) << stored;
        EXPECT_EQ(VirtualMouse::IfTouch(), !pointer) << stored;
    }
}

TEST_F(PointerTest, TheBluetoothJoystickSteersUntilItIsLost) {
    Choose("ctrlWith", "ble");
    Use("pointerCtrl");
    bluetooth.initialized();
    StepFor(Seconds{3});
    // Two devices differ only in the case of the name, and only the one spelled "Ovra2" may be
    // connected.
    bluetooth.found({"AA", "ovra2"});
    bluetooth.found({"BB", "Ovra2"});
    bluetooth.characteristic("BB", "0000ffe0-0000-1000-8000-00805f9b34fb", "ffe1");
    StepFor(Seconds{1});
    EXPECT_THAT(bluetooth.calls,
                ElementsAre("initialize", "connect BB", "subscribe 0000FFE1-0000-1000-8000-00805F9B34FB"));

    const qreal from = VirtualMouse::Position().x();
    // The stop comes from AA, which is not the connected device, so it must not end the movement.
    for (const auto& [address, packet] : {std::pair{"BB", "B-2"}, {"BB", "B"}, {"BB", "B-9"}, {"AA", "stop"}}) {
        bluetooth.received(address, packet);
    }
    StepFor(Seconds{1});
    bluetooth.disconnected();
    // One second of steering makes 150 pixels; the frames after the loss of the link must add
    // nothing to it.
    StepFrames(5);

    EXPECT_NEAR(VirtualMouse::Position().x() - from, 150, 1);
}

TEST_F(PointerTest, TheBluetoothJoystickIsLinkedForThePointerAlone) {
    Choose("ctrlWith", "ble");
    // With touch still in use, the choice of Bluetooth alone must not start the link.
    StepFor(Seconds{4});
    EXPECT_TRUE(bluetooth.calls.isEmpty());
    Use("pointerCtrl");
    EXPECT_THAT(bluetooth.calls, ElementsAre("initialize"));
}

TEST_F(PointerTest, TheLastBluetoothRequestAlwaysRuns) {
    // The requests made before the link is ready come down to one initialize. The Off and On after
    // it cancel out, so the single deinitialize belongs to the last Off. Taking the calls out with
    // exchange lets the next part start from an empty list.
    BleManager::On();
    BleManager::Off();
    BleManager::On();
    bluetooth.initialized();
    BleManager::Off();
    BleManager::On();
    StepFor(Seconds{10});
    BleManager::Off();
    EXPECT_THAT(std::exchange(bluetooth.calls, {}), ElementsAre("initialize", "deinitialize"));

    BleManager::On();
    StepFor(Seconds{3});
    // Bluetooth that is switched off leads to a request to enable it and, within six seconds, to
    // another try. After the second failure Off ends this: 30 more seconds add no call.
    bluetooth.failed(BleCentral::kNotEnabled);
    StepFor(Seconds{6});
    bluetooth.failed(BleCentral::kNotEnabled);
    BleManager::Off();
    StepFor(Seconds{30});
    EXPECT_THAT(bluetooth.calls, ElementsAre("initialize", "enable", "initialize", "enable"));

    bluetooth.present = false;
    BleManager::On();
    EXPECT_TRUE(screen.Shows("To urządzenie nie obsługuje Bluetooth Low Energy."));
}

}  // namespace
}  // namespace ovra::test
