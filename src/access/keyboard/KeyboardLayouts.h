#pragma once

#include "access/keyboard/Keyboard.h"

namespace ovra {

enum class KeyboardLayout { Abc, AbcAlt, AbcCap, AbcAltCap, Numeric };

/// Adds the rows of a layout for an interface language, such as "Polish".
void BuildLayout(Keyboard& grid, KeyboardLayout layout, const QString& language);

}  // namespace ovra
