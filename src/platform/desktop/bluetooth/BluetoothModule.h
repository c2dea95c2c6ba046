#pragma once

#include "platform/InputDevices.h"

// The one entry of the Bluetooth module, a library of its own so that Qt Bluetooth is only loaded with it.
namespace ovra {

/// The name of the module's file, which lies in the folder `lib/ovra` beside the program's folder.
inline constexpr const char* kBluetoothModuleFile = "libovra-bluetooth.so";
/// The name of its entry.
inline constexpr const char* kNewBleCentral = "ovra_NewBleCentral";

}  // namespace ovra

/// A new central, which the caller owns.
extern "C" ovra::BleCentral* ovra_NewBleCentral();
