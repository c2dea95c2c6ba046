/*
 * Exports an unmangled entry that makes the Qt central, owned by its caller.
 */
#include "platform/desktop/bluetooth/BluetoothModule.h"

#include "platform/desktop/bluetooth/QtBleCentral.h"

extern "C" __attribute__((visibility("default"))) ovra::BleCentral* ovra_NewBleCentral() {
    return new ovra::QtBleCentral();
}
