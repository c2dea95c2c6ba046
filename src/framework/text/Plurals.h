#pragma once

#include <QStringList>

// The forms that a counted noun takes in each interface language ("1 plik", "2 pliki", "5 plików").
//
// A translated pattern spells them out after the placeholder of the number they agree with, in the order of the
// language's forms below: "Pobrano {0} {0:plik|pliki|plików}". Languages are named as in the translation table;
// any other name counts as English, as it does there.
namespace ovra {

/// How many forms a pattern gives a counted noun in this language.
[[nodiscard]] qsizetype PluralFormCount(const QString& language);
/// Which of them goes with `count`, from 0.
[[nodiscard]] qsizetype PluralForm(const QString& language, qint64 count);
/// The pattern with each "{n:…|…}" turned into the form that value n takes; the placeholders stay. A value that is not
/// a whole number takes the last form, and a block with too few forms its last one.
[[nodiscard]] QString ChooseForms(const QString& pattern, const QStringList& values, const QString& language);
/// `Fill`, after `ChooseForms`.
[[nodiscard]] QString FillCounted(const QString& pattern, const QStringList& values, const QString& language);

}  // namespace ovra
