/*
 * Picks the voice to speak with, as an index into the list it is given, either by the language's
 * code or by the stored name. An empty list also gives 0, so the caller must check that there are
 * voices before using the result.
 */
#include "communication/speech/VoiceChoice.h"

#include <QLocale>

#include "platform/Log.h"

namespace ovra {

QString VariantOf(const Voice& voice) {
    return voice.name + " (" + voice.culture + u')';
}

QString GetShortLanguageNameFromFull(const QString& language, const QString& fallback) {
    // Compares with Qt's English language names, so "polish" gives "pl".
    for (int code = QLocale::C + 1; code <= QLocale::LastLanguage; ++code) {
        const auto known = static_cast<QLocale::Language>(code);
        if (QLocale::languageToString(known).compare(language, Qt::CaseInsensitive) == 0) {
            return QLocale::languageToCode(known);
        }
    }
    return fallback;
}

int GetAutoLanguageId(const QList<Voice>& voices, const QString& language) {
    Log::Info("Auto language");
    // The hyphen keeps longer codes out: "fi-" does not match a culture such as "fil-PH".
    const QString start = GetShortLanguageNameFromFull(language, "en") + u'-';
    const auto found =
        std::ranges::find_if(voices, [&](const Voice& voice) { return voice.culture.startsWith(start); });
    return found == voices.end() ? 0 : static_cast<int>(found - voices.begin());
}

int ChooseVoice(const QList<Voice>& voices, const VariantsObj* stored, const QString& language) {
    if (!stored) {
        return GetAutoLanguageId(voices, language);
    }
    // The two range tests come first because the third indexes voices with the stored number. A
    // number too large for the present voices still goes on to the search by name.
    if (stored->current >= voices.size()) {
        Log::Info("Language on currentID is null");
    } else if (stored->current >= stored->variants.size()) {
        Log::Info("Current language id exceeded current array");
        return GetAutoLanguageId(voices, language);
    } else if (VariantOf(voices[stored->current]) == stored->GetCurrentVariant()) {
        return stored->current;
    } else {
        Log::Info("Database of voices changed");
    }
    // Looks for the stored name at any place: a voice chosen at index 2 that now stands at 0 gives
    // 0.
    const auto moved = std::ranges::find(voices, stored->GetCurrentVariant(), VariantOf);
    if (moved == voices.end()) {
        return GetAutoLanguageId(voices, language);
    }
    Log::Info("Voice id overided by new but with the same language");
    return static_cast<int>(moved - voices.begin());
}

}  // namespace ovra
