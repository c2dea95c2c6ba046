#include "communication/board/BoardTaps.h"

#include "data/Data.h"
#include "settings/Settings.h"
#include "settings/UserConfig.h"

namespace ovra::BoardTaps {
namespace {

enum VoiceClick { kReadNone = 0, kReadPutInSentence = 1, kReadAll = 2 };

int VoiceClickSetting() {
    return Settings::GetVariantsObjCurrentID("voiceClick");
}

}  // namespace

bool AddsFolders() {
    return Settings::CheckVariantYesNo("add_catalogs_to_sentence");
}

bool IsSpoken(const PictogramReference& tapped) {
    switch (VoiceClickSetting()) {
        case kReadAll:
            return true;
        case kReadPutInSentence:
            return tapped.Children.isEmpty() || tapped.isVariantsCat || AddsFolders();
        default:
            return false;
    }
}

bool IsReadingOff() {
    return VoiceClickSetting() == kReadNone;
}

void CountPair(int symbolID) {
    const PictogramPtr last = Data::GetPictogram(std::exchange(UserConfig::Instance()->lastPictogram, symbolID));
    if (last && last->id != symbolID) {
        ++last->Suggestions[symbolID];
    }
}

void ForgetLastSymbol() {
    UserConfig::Instance()->lastPictogram = UserConfig::kNoPictogram;
}

}  // namespace ovra::BoardTaps
