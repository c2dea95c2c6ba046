#include "platform/desktop/system/DesktopFonts.h"

#include <fontconfig/fontconfig.h>

namespace ovra {
namespace {

// The icon font's package installs the same font as TrueType and as web fonts, and the system may offer either for its
// name. A web font is unpacked into memory whole before its first glyph (a tenth of the start's work, for the icon
// font), where TrueType is read in place. No system font comes as a web font alone.
constexpr char kWithoutWebFonts[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <glob>*.woff</glob>
      <glob>*.woff2</glob>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

}  // namespace

void ReadDesktopFonts() {
    FcConfig* config = FcInitLoadConfig();
    if (config == nullptr) {
        return;  // Qt reads the configuration itself, and reports what it lacks.
    }
    const auto* rules = reinterpret_cast<const FcChar8*>(kWithoutWebFonts);
    if (FcConfigParseAndLoadFromMemory(config, rules, FcTrue) && FcConfigBuildFonts(config)) {
        // The configuration in use keeps a reference of its own.
        FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);
}

}  // namespace ovra
