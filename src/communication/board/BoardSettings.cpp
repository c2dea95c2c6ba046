/*
 * Adds the board's settings under string keys, by which other code such as BoardTaps looks them
 * up.
 */
#include "communication/board/BoardSettings.h"

#include "settings/Settings.h"

namespace ovra {

void RegisterBoardSettings() {
    const QStringList noYes{"no", "yes"};
    Settings::Add(VariantsObj("show_hints", noYes, 1), {"viewSettings", 15});
    Settings::Add(VariantsObj("pictogram_display", {"text_bottom", "text_top", "no_text"}), {"viewSettings", 15});
    Settings::Add(VariantsObj("add_catalogs_to_sentence", noYes), {"viewSettings", 15});
    Settings::Add(VariantsObj("block_multiadding", noYes, 1), {"viewSettings", 15});
    Settings::RemoveObj("cClick");
    // The order counts: BoardTaps compares the chosen variant's index with its VoiceClick values,
    // 0, 1 and 2.
    Settings::Add(VariantsObj("voiceClick", {"readNone", "readPutInSentence", "readAll"}), {"voiceSettings", 15});
}

}  // namespace ovra
