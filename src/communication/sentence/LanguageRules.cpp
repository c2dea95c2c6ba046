/*
 * Applies the few grammar rules that differ between languages: the adjective form, the form of a
 * verb after a verb, and the way words join. Of picks a rule set from a constant table,
 * AdjectiveKey and VerbAfterVerb give single forms by it, and Finish turns the whole list of forms
 * into the words as said. Finish has to come last, because VerbAfterVerb may return "te asseoir",
 * which becomes "t'asseoir" only there. The tables do not change once built, so calls do not
 * affect one another.
 */
#include "communication/sentence/LanguageRules.h"

#include <QHash>
#include <QSet>

namespace ovra {
namespace {

// The database languages, as the vocabulary numbers them.
constexpr int kEnglish = 2;
constexpr int kGerman = 3;
constexpr int kFrench = 4;
constexpr int kMacedonian = 5;
constexpr int kCzech = 6;
constexpr int kPortuguese = 7;

/// The noun classes of we, you plural and they, which plural nouns share.
constexpr int kFirstPlural = 6;
// Classes count from 1 and the pronoun lists below have nine entries, so class 9 reads the last
// one, at index 8.
constexpr int kLastPlural = 9;

// Built on first use and kept until the program ends, which lets Of return references into it. A
// field that an entry leaves out keeps its default from the struct.
const QHash<int, LanguageRules>& AllRules() {
    using R = LanguageRules;
    static const QHash<int, LanguageRules> rules{
        {kEnglish, {.infinitive = R::Infinitive::ToAndName}},
        // The strong forms of the plural are those of the feminine: "meine Schuhe", "große Socken". After its
        // noun an adjective is not inflected: "Tee ist heiß".
        {kGerman,
         {.reflexive = R::Reflexive::Before,
          .reflexiveWord = "sich",
          .reflexivePronouns = {"mich", "dich", "sich", "sich", "sich", "uns", "euch", "sich", "sich"},
          .pluralKey = 2,
          .inflectsAfterItsNoun = false}},
        {kFrench,
         {.reflexive = R::Reflexive::Before,
          .joining = R::Joining::Elision,
          .reflexiveWord = "se",
          .reflexivePronouns = {"me", "te", "se", "se", "se", "nous", "vous", "se", "se"}}},
        {kMacedonian, {.infinitive = R::Infinitive::DaAndPerson}},
        {kCzech, {.joining = R::Joining::CliticSecond}},
        // The data's second person plural is that of "vocês".
        {kPortuguese,
         {.reflexive = R::Reflexive::After,
          .reflexiveWord = "se",
          .reflexivePronouns = {"me", "te", "se", "se", "se", "nos", "se", "se", "se"}}},
    };
    return rules;
}

/// English modals take the bare infinitive: "I can go".
bool IsModal(const QString& verb) {
    static const QSet<QString> modals{"can",     "could",  "must",      "may",    "might",    "shall",
                                      "should",  "will",   "would",     "cannot", "can't",    "couldn't",
                                      "mustn't", "shan't", "shouldn't", "won't",  "wouldn't", "mightn't"};
    // Looks at the first word alone, in lower case and with a straight apostrophe, so "Can’t wait"
    // is looked up as "can't".
    return modals.contains(verb.section(' ', 0, 0).toLower().replace(u'’', u'\''));
}

// Accepts the straight and the typographic mark, so "s'asseoir" is recognised in either spelling.
bool IsApostrophe(QChar c) {
    return c == u'\'' || c == u'’';
}

// French elision ------------------------------------------------------------------------------------------------

/// Words that begin with an h that is sounded, so the word before them keeps its vowel: "le hamster".
bool HasAspiratedH(const QString& word) {
    static const QStringList stems{"hache",    "haie",   "haine",    "hall",    "hamac",  "hamburger",
                                   "hamster",  "hanche", "handicap", "haricot", "hasard", "haut",
                                   "hérisson", "héros",  "hibou",    "hockey",  "homard", "honte",
                                   "hors",     "hot",    "hublot",   "huit",    "hurl",   "hutte"};
    // Compares beginnings, so "haut" also covers "hauteur". Accents count: "hôtel" does not begin
    // with "hot" and still gives "l'hôtel". The word must come in lower case, like the stems.
    return std::any_of(stems.cbegin(), stems.cend(), [&](const QString& stem) { return word.startsWith(stem); });
}

bool BeginsWithVowelSound(const QString& word) {
    // A y is not listed, so "le yaourt" keeps its vowel.
    static const QString vowels = QStringLiteral("aeiouàâäéèêëîïôöùûüæœ");
    const QString lower = word.toLower();
    if (lower.isEmpty()) {
        return false;
    }
    return vowels.contains(lower[0]) || (lower[0] == u'h' && !HasAspiratedH(lower));
}

/// The elided form of `word` before `next` ("j'", "c'"), or nothing.
std::optional<QString> Elided(const QString& word, const QString& next) {
    static const QSet<QString> elided{"je", "me", "te", "se", "ne", "de", "le", "la"};
    const QString lower = word.toLower();
    // "ça" needs this branch of its own, since cutting it to its first letter as below would leave
    // a "ç".
    if ((lower == "ça" || lower == "ce") && next.toLower() == "est") {
        return word[0].isUpper() ? QString("C'") : QString("c'");
    }
    if (elided.contains(lower) && BeginsWithVowelSound(next)) {
        // Keeps the first letter as written, so "Je" before "aime" gives "J'".
        return word.left(1) + u'\'';
    }
    return std::nullopt;
}

// Splits the forms into single words, since elision also happens inside a form, and puts them
// together again by form index. "ce", "est", "la eau" become four pieces, of which "c'" and "l'"
// are glued to the next, giving "c'est", "l'eau". Three forms have become two entries, so indexes
// of the result do not match those of the input.
QStringList Elide(const QList<WordForm>& forms) {
    struct Piece {
        QString text;
        qsizetype form;
        bool glued = false;
    };
    QList<Piece> pieces;
    for (qsizetype form = 0; form < forms.size(); ++form) {
        for (const QString& text : forms[form].text.split(u' ', Qt::SkipEmptyParts)) {
            pieces.append({text, form});
        }
    }
    // Going from left to right, each test sees the next word before it is shortened itself. The
    // last piece has no next word and stays as it is.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        if (const auto elided = Elided(pieces[i].text, pieces[i + 1].text)) {
            pieces[i].text = *elided;
            pieces[i].glued = true;
        }
    }
    QStringList said;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // This test comes before the one for the same form, which would put a blank after the
        // apostrophe in "l'eau".
        if (i > 0 && pieces[i - 1].glued) {
            said.last() += pieces[i].text;
        } else if (i > 0 && pieces[i - 1].form == pieces[i].form) {
            said.last() += u' ' + pieces[i].text;
        } else {
            said.append(pieces[i].text);
        }
    }
    return said;
}

// Czech clitics -------------------------------------------------------------------------------------------------

/// The reflexive "se" or "si" of a verb goes to the second place of the sentence: "já si hraji", "chci si hrát".
QStringList PutCliticSecond(const QList<WordForm>& forms) {
    QStringList said;
    for (const WordForm& form : forms) {
        said.append(form.text);
    }
    // Starts at 1 because said[0] receives the clitic; a verb in first place keeps its own. With
    // "já" and "hrát si" the second form splits into "hrát" and "si", which gives "já si" and
    // "hrát". The first clitic found ends the search, so later ones stay with their verbs.
    for (qsizetype i = 1; i < forms.size(); ++i) {
        if (!forms[i].verb) {
            continue;
        }
        QStringList words = said[i].split(u' ');
        // A missing word has index -1, so the larger index is that of the clitic present. A form
        // that is nothing but the clitic is left alone, as moving it would leave an empty entry.
        const qsizetype clitic = std::max(words.indexOf("si"), words.indexOf("se"));
        if (clitic >= 0 && words.size() > 1) {
            said[0] += u' ' + words.takeAt(clitic);
            said[i] = words.join(u' ');
            break;
        }
    }
    return said;
}

}  // namespace

const LanguageRules& LanguageRules::Of(int language) {
    // Static like the table, so the reference returned stays valid in both cases.
    static const LanguageRules plain;
    const auto found = AllRules().find(language);
    return found == AllRules().cend() ? plain : *found;
}

int LanguageRules::AdjectiveKey(int nounClass, int sharedKey) const {
    // In German, class 8 gives 2 whatever sharedKey is, while class 3 gives sharedKey. A pluralKey
    // of 0 stands for no separate plural form.
    return pluralKey != 0 && nounClass >= kFirstPlural && nounClass <= kLastPlural ? pluralKey : sharedKey;
}

QString LanguageRules::VerbAfterVerb(const Pictogram& before, const Pictogram& verb, int nounClass) const {
    switch (infinitive) {
        case Infinitive::ToAndName:
            return IsModal(before.GetName()) ? verb.GetName() : "to " + verb.GetName();
        case Infinitive::DaAndPerson:
            return QString("да ") + verb.GetConjugation(nounClass);
        case Infinitive::Name:
            break;
    }
    QString name = verb.GetName();
    // An index outside the list yields the fallback, so a class outside 1 to 9 keeps the reflexive
    // word of the name.
    const QString pronoun = reflexivePronouns.value(nounClass - 1, reflexiveWord);
    if (reflexive == Reflexive::Before) {
        // "sich anziehen", "se laver", "s'asseoir"
        if (name.startsWith(reflexiveWord + u' ')) {
            // The cut leaves the blank in place: for class 1, "sich anziehen" becomes "mich" plus
            // " anziehen".
            return pronoun + name.mid(reflexiveWord.size());
        }
        // The size test ensures that name[1] exists and that something follows the apostrophe.
        // Class 2 turns "s'asseoir" into "te asseoir", which Elide shortens later; the pronoun is
        // written in full because class 6 needs "nous asseoir".
        if (name.size() > 2 && name[0] == reflexiveWord[0] && IsApostrophe(name[1])) {
            return pronoun + u' ' + name.mid(2);
        }
    } else if (reflexive == Reflexive::After) {
        // "sentar-se"
        QStringList words = name.split(u' ');
        // Splitting yields at least one part even for an empty name, so first() is valid. For
        // class 1, "sentar-se" is cut to "sentar-" and gets "me"; words after the verb are kept.
        if (words.first().endsWith(u'-' + reflexiveWord)) {
            words.first().chop(reflexiveWord.size());
            words.first() += pronoun;
            return words.join(u' ');
        }
    }
    return name;
}

QStringList LanguageRules::Finish(const QList<WordForm>& forms) const {
    QList<WordForm> spoken;
    // Forms without text go before the joining, because PutCliticSecond takes the first entry for
    // the first word said and would otherwise hang the clitic on an empty one.
    std::copy_if(forms.cbegin(), forms.cend(), std::back_inserter(spoken),
                 [](const WordForm& form) { return !form.text.trimmed().isEmpty(); });
    switch (joining) {
        case Joining::Elision:
            return Elide(spoken);
        case Joining::CliticSecond:
            return PutCliticSecond(spoken);
        case Joining::Blanks:
            break;
    }
    QStringList said;
    for (const WordForm& form : spoken) {
        said.append(form.text);
    }
    return said;
}

}  // namespace ovra
