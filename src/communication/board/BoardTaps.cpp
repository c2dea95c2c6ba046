/*
 * Answers from the current settings whether a tap is spoken, and counts which symbol follows
 * which.
 */
#include "communication/board/BoardTaps.h"

#include "data/Data.h"
#include "settings/Settings.h"

namespace ovra {
namespace {

enum VoiceClick { kReadNone = 0, kReadPutInSentence = 1, kReadAll = 2 };

int VoiceClickSetting() {
    return Settings::GetVariantsObjCurrentID("voiceClick");
}

}  // namespace

bool BoardTaps::AddsFolders() {
    return Settings::CheckVariantYesNo("add_catalogs_to_sentence");
}

bool BoardTaps::IsSpoken(const PictogramReference& tapped) {
    switch (VoiceClickSetting()) {
        case kReadAll:
            return true;
        case kReadPutInSentence:
            // A plain folder with children stays silent here unless folders are added to the
            // sentence too.
            return tapped.Children.isEmpty() || tapped.isVariantsCat || AddsFolders();
        default:
            return false;
    }
}

bool BoardTaps::IsReadingOff() {
    return VoiceClickSetting() == kReadNone;
}

void BoardTaps::CountPair(int symbolID) {
    // The exchange stores the new symbol and yields the previous one. Tapping 5, 8, 8 raises the
    // count for 8 on symbol 5 once, as a repeated symbol is not its own follower.
    const PictogramPtr last = Data::GetPictogram(std::exchange(lastPictogram_, symbolID));
    if (last && last->id != symbolID) {
        ++last->Suggestions[symbolID];
    }
}

}  // namespace ovra
