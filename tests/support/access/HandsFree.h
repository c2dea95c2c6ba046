#pragma once

#include "support/ui/ScreenDriver.h"

// Using the app as someone does who cannot tap.
namespace ovra::test {

/// The name of the highlighted control; empty when there is none.
[[nodiscard]] QString Highlighted();

/// Steps the scan on until the control of that name is highlighted.
void WaitForHighlight(const ScreenDriver& screen, const QString& name);
/// Waits for it, and presses the switch.
void SelectBySwitch(const ScreenDriver& screen, const QString& name);

/// Holds a key down for that long.
void HoldKey(Qt::Key key, Seconds time);
/// Steers the pointer onto the control with the direction keys.
void SteerTo(const ScreenDriver& screen, const QString& name);
/// Steers there and rests until the dwell has clicked.
void SelectByDwell(const ScreenDriver& screen, const QString& name);

/// Selects the control the way that variant of "virtualMouse" does: "switchCtrl" or "pointerCtrl".
void SelectAs(const QString& method, const ScreenDriver& screen, const QString& name);
/// Letter by letter on the app's keyboard, which a text field opens when the settings ask for it. Small letters,
/// digits and signs: it changes the layout as a digit or a letter needs.
void SpellAs(const QString& method, const ScreenDriver& screen, const QString& text);

}  // namespace ovra::test
