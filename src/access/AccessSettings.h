#pragma once

#include "access/pointer/VirtualPointer.h"
#include "access/scanning/TimeButtonsSelector.h"

// The settings of the access methods: registering them, and reading them into the form that each method takes.
namespace ovra {

void RegisterAccessSettings();
/// Those of switch scanning. They come earlier in the start than the others, and have their places from that.
void RegisterSwitchSettings();

/// The settings that the two readers below look at.
inline const QStringList kTuningSettings{"mouseSense",          "mouseSTenabled", "mouseSelectTime", "mouseAutoReturn",
                                         "mouseAutoReturnTime", "mouseRotation",  "ctrlWith",        "switch_speed",
                                         "reversed_switch",     "switch_type",    "switch_color",    "switch_width"};

[[nodiscard]] PointerTuning ReadPointerTuning();
[[nodiscard]] ScanTuning ReadScanTuning();

}  // namespace ovra
