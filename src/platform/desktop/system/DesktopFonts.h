#pragma once

namespace ovra {

/// Reads the system's font configuration and the fonts it lists, for the whole process, leaving out web fonts. Qt
/// then finds it read. Safe on any thread, before the first text.
void ReadDesktopFonts();

}  // namespace ovra
