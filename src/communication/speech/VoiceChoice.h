#pragma once

#include "platform/SpeechEngine.h"
#include "settings/SettingObj.h"

// Which of the device's voices to speak with.
namespace ovra {

/// How the setting "voices" shows a voice.
[[nodiscard]] QString VariantOf(const Voice& voice);

/// "en" for "English", in any letter case; `fallback` for a language that is not known.
[[nodiscard]] QString GetShortLanguageNameFromFull(const QString& language, const QString& fallback = {});

/// The first voice of an interface language, or else the first of all.
[[nodiscard]] int GetAutoLanguageId(const QList<Voice>& voices, const QString& language);

/// The voice that `stored` names, wherever it stands now; the language's when it is gone or there is no choice yet.
[[nodiscard]] int ChooseVoice(const QList<Voice>& voices, const VariantsObj* stored, const QString& language);

}  // namespace ovra
