/*
 * Holds the symbol ids on offer and, when one is chosen, adds it to the sentence and replaces the
 * offer with its follow-ups.
 */
#include "communication/sentence/SuggestionsController.h"

#include "communication/sentence/SentenceController.h"
#include "communication/speech/SpeakerController.h"
#include "data/Data.h"
#include "settings/Config_OVRA.h"
#include "settings/Settings.h"

namespace ovra {

void SuggestionsController::Reload(const OrderedMap<int, int>& followUps) {
    if (Settings::GetVariantsObjCurrentID("show_hints") == 0) {
        return;
    }
    QList<int> symbols = followUps.Keys();
    // Ids for which no symbol is found are dropped, so they are not offered.
    symbols.removeIf([](int id) { return !Data::GetPictogram(id); });
    Show(std::move(symbols));
}

void SuggestionsController::Choose(int symbolID) {
    const PictogramPtr symbol = Data::GetPictogram(symbolID);
    if (!symbol) {
        return;
    }
    SentenceController::Instance()->AddToBar(symbol);
    if (Config_OVRA::IsClickVoice()) {
        SpeakerController::Read(symbol->GetName(), true);
    }
    // Clear empties the list even while hints are off, when Reload would leave it as it is.
    if (symbol->Suggestions.IsEmpty()) {
        Clear();
    } else {
        Reload(symbol->Suggestions);
    }
}

void SuggestionsController::Show(QList<int> symbols) {
    // An unchanged list emits no signal, which spares its views a rebuild.
    if (symbols != content_) {
        content_ = std::move(symbols);
        emit contentChanged();
    }
}

}  // namespace ovra
