#pragma once

#include <QString>

namespace ovra {

/// The console's way to change a setting: its name, a blank and the value. A choice takes a variant or an index; a
/// number also takes "min", "max" or a percentage. What is wrong with the command goes to the log.
void SetSettingFromCommand(const QString& parameter);

}  // namespace ovra
