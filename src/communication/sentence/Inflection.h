#pragma once

#include <QStringList>

#include "communication/sentence/SentenceWord.h"

// The grammar pass. Forms and noun classes come from the symbols, in the current language.
namespace ovra {

/// Gives each word of a sentence the form that agrees with its neighbours.
[[nodiscard]] QStringList Inflect(const QList<SentenceWord>& words);

/// The text of a sentence: every word with a blank before it.
[[nodiscard]] QString SentenceText(const QStringList& forms);

}  // namespace ovra
