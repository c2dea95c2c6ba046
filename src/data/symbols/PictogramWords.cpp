// A symbol's name, synonyms and grammar.
#include "data/Data.h"
#include "framework/collections/ListOrder.h"
#include "framework/scene/CommonManager.h"
#include "platform/Log.h"

namespace ovra {
namespace {

/// Selects the verbs, the adjectives or the nouns of a language and of the user's layer alike.
template <typename Word>
using Table = OrderedMap<int, Word> GrammarTables::*;

// The same member pointer selects the matching table in both layers. The mere presence of an entry
// counts, even one without forms.
template <typename Word>
bool Has(Table<Word> table, int id) {
    return (Data::CurrentLanguage().*table).Contains(id) || (Data::GetCustomData().*table).Contains(id);
}

/// The language's forms with the user's set over them.
template <typename Word>
Word Merged(Table<Word> table, int id) {
    Word word = (Data::CurrentLanguage().*table).Value(id);
    word.AddRange((Data::GetCustomData().*table).Value(id));
    return word;
}

template <typename Word>
void CopyForms(Table<Word> table, int from, int to) {
    // Without this test an empty entry would be stored for the copy, and `Has` would then take it
    // for a verb or an adjective.
    if (Has(table, from)) {
        Word word = Merged(table, from);
        (Data::GetCustomData().*table)[to] = std::move(word);
    }
}

// Overwrites the forms that exist in either layer and adds no new ones. The language's own table
// is left as it is, since the text goes into the user's layer.
template <typename Word>
void SetAllForms(Table<Word> table, int id, const QString& text) {
    for (const int index : Merged(table, id).forms.Keys()) {
        (Data::GetCustomData().*table)[id].forms[index] = text;
    }
}

// Callers check first that the entry exists, since `words[id]` would create it. An entry left
// without content is dropped, because `Has` would go on counting it.
template <typename Word>
bool RemoveForm(OrderedMap<int, Word>& words, int id, int index) {
    const bool removed = words[id].forms.Remove(index);
    if (words[id].IsEmpty()) {
        words.Remove(id);
    }
    return removed;
}

// The user's noun replaces the language's one as a whole; unlike verbs and adjectives, nothing is
// merged. Null when neither layer has one.
const Noun* FindNoun(int id) {
    const Noun* own = Data::GetCustomData().Nouns.Find(id);
    return own ? own : Data::CurrentLanguage().Nouns.Find(id);
}

}  // namespace

QString Pictogram::GetName() const {
    // The current language's name comes first, then the symbol's own, then the fixed text.
    return Data::CurrentLanguage().Names.value(id, name.value_or(QStringLiteral("unnamed")));
}

QStringList Pictogram::GetSynonyms() const {
    const CustomChanges* changes = IsCustom() ? nullptr : Data::GetCustomData().changes.Find(id);
    // The user's additions come first. The symbol's own list is used only when the language has no
    // entry for it: additions "a" and a language entry "b" give "a", "b", whatever `Synonyms`
    // holds.
    return (changes ? changes->Synonyms : QStringList()) + Data::CurrentLanguage().Synonyms.value(id, Synonyms);
}

bool Pictogram::IsVerb() const {
    return Has(&GrammarTables::Verbs, id);
}

bool Pictogram::IsNoun() const {
    return Has(&GrammarTables::Nouns, id);
}

bool Pictogram::IsAdjective() const {
    return Has(&GrammarTables::Adjectives, id);
}

QString Pictogram::GetConjugation(int conID) const {
    // A form that is not stored is answered with the plain name.
    return GetConjugations().Value(conID, GetName());
}

WordForms Pictogram::GetConjugations() const {
    return Merged(&GrammarTables::Verbs, id).forms;
}

QString Pictogram::GetAdjectiveForm(int adjID) const {
    return GetAdjectiveForms().Value(adjID, GetName());
}

WordForms Pictogram::GetAdjectiveForms() const {
    return Merged(&GrammarTables::Adjectives, id).forms;
}

int Pictogram::GetNounIndex() const {
    const Noun* noun = FindNoun(id);
    return noun ? noun->nounID : Noun::kDefaultClass;
}

void Pictogram::SetName(const QString& newName) {
    if (name == newName) {
        return;
    }
    name = newName;
    // A standard symbol keeps the database's name, so its forms must stay too.
    if (IsCustom() && !Data::Composer().formsChanged) {
        // With forms stored under 1 and 2, both now read as the new name.
        SetAllForms(&GrammarTables::Verbs, id, newName);
        SetAllForms(&GrammarTables::Adjectives, id, newName);
    }
    Data::Save();
}

// An own symbol keeps synonyms in its own list, where repeats are accepted. For a standard one
// they go into the user's changes, and nothing is saved when the synonym was already there.
void Pictogram::AddSynonym(const QString& synonym) {
    if (IsCustom()) {
        Synonyms.append(synonym);
        SaveNewVersion();
    } else if (AppendOnce(Data::GetCustomData().ChangesOf(id).Synonyms, synonym)) {
        Data::Save();
    }
}

bool Pictogram::RemoveSynonym(const QString& synonym) {
    if (IsCustom()) {
        SaveNewVersion();
        const bool removed = Synonyms.removeOne(synonym);
        if (!removed) {
            Log::Info("Wrong in list");
        }
        return removed;
    }

    CustomChanges* changes = Data::GetCustomData().changes.Find(id);
    // Only synonyms that the user added to a standard symbol can be removed; those of the language
    // are not touched.
    if (!changes) {
        return false;
    }
    const bool removed = changes->Synonyms.removeOne(synonym);
    // This may delete the record that `changes` points to, so the pointer must not be used
    // afterwards.
    CheckChangesRemove();
    Data::Save();
    return removed;
}

void Pictogram::SetConjugation(int conjugationID, const QString& conjugation) {
    // Creates the entry if there is none, which also makes the symbol count as a verb.
    Data::GetCustomData().Verbs[id].forms[conjugationID] = conjugation;
    SaveNewVersion();
}

bool Pictogram::RemoveConjugations(int conjugationID) {
    auto& verbs = Data::GetCustomData().Verbs;
    // Forms of the language cannot be removed here. Once the user's form is gone, the language's
    // form under the same index shows again.
    if (!verbs.Contains(id)) {
        return false;
    }
    SaveNewVersion();
    return RemoveForm(verbs, id, conjugationID);
}

bool Pictogram::RemoveConjugations(const QString& conjugation) {
    auto& verbs = Data::GetCustomData().Verbs;
    // A copy, because the call inside the loop can remove the entry being walked. Only the first
    // form with this text is removed.
    const Verb verb = verbs.Value(id);
    for (const auto& [index, text] : verb.forms) {
        if (text == conjugation) {
            return RemoveConjugations(index);
        }
    }
    if (verb.IsEmpty()) {
        verbs.Remove(id);
    }
    return false;
}

void Pictogram::SetAdjectiveForm(int adjID, const QString& form) {
    Data::GetCustomData().Adjectives[id].forms[adjID] = form;
    SaveNewVersion();
}

bool Pictogram::RemoveAdjectiveForm(int adjID) {
    auto& adjectives = Data::GetCustomData().Adjectives;
    if (!adjectives.Contains(id)) {
        return false;
    }
    SaveNewVersion();
    return RemoveForm(adjectives, id, adjID);
}

void Pictogram::SetNoun(int nounID) {
    Data::GetCustomData().Nouns[id].nounID = nounID;
    SaveNewVersion();
}

bool Pictogram::RemoveNoun() {
    SaveNewVersion();
    // Removes the user's noun only; a noun of the language then applies again through `FindNoun`.
    return Data::GetCustomData().Nouns.Remove(id);
}

void Pictogram::CopyVerb(int fromPicID, int toPicID) {
    CopyForms(&GrammarTables::Verbs, fromPicID, toPicID);
}

void Pictogram::CopyAdjective(int fromPicID, int toPicID) {
    CopyForms(&GrammarTables::Adjectives, fromPicID, toPicID);
}

void Pictogram::CopyNoun(int fromPicID, int toPicID) {
    if (const Noun* source = FindNoun(fromPicID)) {
        // Copied before the new entry is made, since adding to the table may move the noun that
        // `source` points to.
        const Noun noun = *source;
        Data::GetCustomData().Nouns[toPicID] = noun;
    }
}

// Gives the symbol a fresh version string along with the save; plain `Data::Save` calls leave the
// version as it was.
void Pictogram::SaveNewVersion() {
    version = CommonManager::GetUniqueString();
    Data::Save();
}

}  // namespace ovra
