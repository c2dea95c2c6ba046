#pragma once

#include <QStringList>

#include "data/symbols/Pictogram.h"

namespace ovra {

/// The form of one word of a sentence.
struct WordForm {
    QString text;
    /// Comes from a verb.
    bool verb = false;
};

/// What the grammar pass does differently in one database language: the few rules that the forms of the words
/// cannot carry.
struct LanguageRules {
    /// How a verb right after another is said.
    enum class Infinitive {
        Name,         // "chcę pić"
        ToAndName,    // "I want to drink", "I can go"
        DaAndPerson,  // "сакам да пијам"
    };
    /// Where the reflexive word of an infinitive's name stands, which then takes the subject's person.
    enum class Reflexive { Keep, Before, After };
    /// How the words of a sentence meet.
    enum class Joining {
        Blanks,
        Elision,       // "j'aime", "c'est"
        CliticSecond,  // "já si hraji", "chci si hrát"
    };

    /// The rules of a database language; a language without rules of its own has the plain ones.
    [[nodiscard]] static const LanguageRules& Of(int language);

    /// The adjective form that a noun class takes, given the one that the classes share.
    [[nodiscard]] int AdjectiveKey(int nounClass, int sharedKey) const;
    /// The form of a verb that directly follows another.
    [[nodiscard]] QString VerbAfterVerb(const Pictogram& before, const Pictogram& verb, int nounClass) const;
    /// The sentence's words as they are said: a word with no form is left out, and words meet as the language
    /// joins them.
    [[nodiscard]] QStringList Finish(const QList<WordForm>& forms) const;

    Infinitive infinitive = Infinitive::Name;
    Reflexive reflexive = Reflexive::Keep;
    Joining joining = Joining::Blanks;
    /// The reflexive word as the infinitive's name has it, and its form for each noun class from 1.
    QString reflexiveWord;
    QStringList reflexivePronouns;
    /// The adjective form of the plural classes, when it is not the one that they share with the neuter.
    int pluralKey = 0;
    /// Whether an adjective agrees with its noun anywhere but right before it.
    bool inflectsAfterItsNoun = true;
};

}  // namespace ovra
