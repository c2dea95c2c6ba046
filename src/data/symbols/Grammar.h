#pragma once

#include <QHash>
#include <QStringList>

#include "framework/collections/OrderedMap.h"
#include "platform/Json.h"

// The words of symbols: their forms, and the table of one database language.
namespace ovra {

/// The texts of a word by form index.
using WordForms = OrderedMap<int, QString>;

/// One object per form, with the index as a text under `indexKey`.
[[nodiscard]] Json FormsToJson(const WordForms& forms, const char* indexKey);
/// Reads the elements of an array or the values of an object. Those without a whole number under `indexKey` are
/// skipped.
[[nodiscard]] WordForms FormsFromJson(const Json& json, const char* indexKey);

/// What verbs and adjectives share: a word that has several forms.
template <typename Word>
struct InflectedWord {
    InflectedWord() = default;
    explicit InflectedWord(const Json& json) : forms(FormsFromJson(json, Word::kIndexKey)) {}

    [[nodiscard]] Json GetJson() const { return FormsToJson(forms, Word::kIndexKey); }
    [[nodiscard]] bool IsEmpty() const { return forms.IsEmpty(); }
    [[nodiscard]] bool IsNotEmpty() const { return !forms.IsEmpty(); }

    /// Sets every form of `other` over this word's.
    void AddRange(const Word& other) {
        for (const auto& [index, text] : other.forms) {
            forms[index] = text;
        }
    }

    WordForms forms;
};

/// A verb has one form for each noun class.
struct Verb : InflectedWord<Verb> {
    using InflectedWord::InflectedWord;
    static constexpr const char* kIndexKey = "conjugation_index";
};

struct Adjective : InflectedWord<Adjective> {
    using InflectedWord::InflectedWord;
    static constexpr const char* kIndexKey = "adjective_index";
};

struct Noun {
    /// The class of a symbol that has none.
    static constexpr int kDefaultClass = 1;

    [[nodiscard]] Json GetJson() const { return {{"nounID", nounID}}; }

    int nounID = kDefaultClass;
};

/// The forms and noun classes of symbols, by symbol id: those of one language, or the user's own.
struct GrammarTables {
    OrderedMap<int, Verb> Verbs;
    OrderedMap<int, Adjective> Adjectives;
    OrderedMap<int, Noun> Nouns;
};

/// Everything that the database says in one language, by symbol id.
struct PicLanguage : GrammarTables {
    QHash<int, QStringList> Synonyms;
    QHash<int, QString> Names;
};

}  // namespace ovra
