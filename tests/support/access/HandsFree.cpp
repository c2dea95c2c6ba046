/*
 * Drives the app through its switch scanning and its steered pointer, by stepping the frame loop
 * and sending key events to the stage's window. `SelectAs` picks one of the two ways by name, and
 * `SpellAs` types through it key by key. Times and speeds are read from the current settings, so
 * the helpers follow a test that changes them.
 */
#include "support/access/HandsFree.h"

#include <QTest>

#include <gtest/gtest.h>

#include "access/AccessSettings.h"
#include "access/VirtualMouse.h"
#include "settings/TextTranslationModule.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {

QString Highlighted() {
    const Selectable* current = VirtualMouse::Instance()->Scanner()->CurrentButton();
    return current ? current->Name() : QString();
}

void WaitForHighlight(const ScreenDriver& screen, const QString& name) {
    constexpr int kMostSteps = 200;
    screen.Settle();
    // Each step lasts one scan interval. The limit ends the search when the name never comes up,
    // and the failure then lists the controls on screen.
    for (int step = 0; step < kMostSteps && Highlighted() != name; ++step) {
        FrameLoop::Instance()->Step(ReadScanTuning().timeBetween);
        HandleEvents();
    }
    ASSERT_EQ(Highlighted(), name) << screen.ControlNames().join(" | ").toStdString();
}

void SelectBySwitch(const ScreenDriver& screen, const QString& name) {
    WaitForHighlight(screen, name);
    screen.Press(Qt::Key_Enter, Qt::KeypadModifier);
}

void HoldKey(Qt::Key key, Seconds time) {
    QTest::keyPress(&Stage::Instance()->Window(), key);
    FrameLoop::Instance()->Step(time);
    QTest::keyRelease(&Stage::Instance()->Window(), key);
}

void SteerTo(const ScreenDriver& screen, const QString& name) {
    ASSERT_TRUE(screen.WaitFor(name)) << name.toStdString();
    screen.Settle();
    // A nudge first, as a pointer that has clicked must move before it clicks again.
    HoldKey(Qt::Key_D, FrameLoop::kFrameTime);
    // Measured after the nudge, which has moved the pointer. With 300 pixels to go at a speed of
    // 600, the key is held for half a second.
    const QPointF way = screen.Find(name)->Rectangle().center() - VirtualMouse::Position();
    const double speed = ReadPointerTuning().speed;
    HoldKey(way.x() < 0 ? Qt::Key_S : Qt::Key_D, Seconds{std::abs(way.x()) / speed});
    HoldKey(way.y() < 0 ? Qt::Key_W : Qt::Key_A, Seconds{std::abs(way.y()) / speed});
}

void SelectByDwell(const ScreenDriver& screen, const QString& name) {
    SteerTo(screen, name);
    // Two frames more than the dwell time, so that rounding to frames cannot end the rest too
    // early.
    StepFor(ReadPointerTuning().selectTime + FrameLoop::kFrameTime * 2);
    screen.Settle();
}

// Any name other than "switchCtrl" selects by dwelling.
void SelectAs(const QString& method, const ScreenDriver& screen, const QString& name) {
    (method == "switchCtrl" ? SelectBySwitch : SelectByDwell)(screen, name);
}

void SpellAs(const QString& method, const ScreenDriver& screen, const QString& text) {
    for (const QChar letter : text) {
        const QString key = letter == u' ' ? TextTranslationModule::GetWord("Spacja") : QString(letter);
        // Digits and signs have a layout of their own.
        screen.Settle();
        if (!screen.Find(key)) {
            SelectAs(method, screen, letter.isLetter() ? "ABC" : "?123");
        }
        SelectAs(method, screen, key);
    }
}

}  // namespace ovra::test
