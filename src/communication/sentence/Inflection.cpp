#include "communication/sentence/Inflection.h"

#include "communication/sentence/LanguageRules.h"
#include "data/Data.h"

namespace ovra {
namespace {

/// A word as the pass sees it.
struct Token {
    /// Null for a word that stays as it is written: a typed one, one with a label of its own, or one whose symbol
    /// is gone.
    PictogramPtr symbol;
    QString written;
    /// The symbol behind a tile with a label of its own, which keeps its kind of word.
    PictogramPtr labelled;
    /// The noun class of a noun; a word as written counts as a third person, unless its tile is a verb's or an
    /// adjective's.
    std::optional<int> nounClass;
    /// A noun, or a noun's tile with a label of its own ("Ola" on the tile of mum).
    bool noun = false;
    /// A verb, or a verb's tile with a label of its own ("chcę" on the tile of "chcieć").
    bool verb = false;
    bool adjective = false;

    [[nodiscard]] const Pictogram& Grammar() const { return symbol ? *symbol : *labelled; }

    [[nodiscard]] bool IsNoun() const { return noun; }
    [[nodiscard]] bool IsVerb() const { return verb; }
    [[nodiscard]] bool IsAdjective() const { return adjective; }
    /// Can be the subject of the verb after it.
    [[nodiscard]] bool IsSubject() const { return nounClass.has_value(); }
};

/// The classes of a third person singular: he, she, it.
constexpr int kHe = 3;
constexpr int kIt = 5;

Token Resolve(const SentenceWord& word) {
    const PictogramPtr symbol = Data::GetPictogram(word.entry->GetPictogramID());
    const bool relabelled = symbol && !word.entry->IsPictogram() && word.entry->GetName() != symbol->GetName();
    const bool noun = symbol && symbol->IsNoun();
    if (relabelled && !word.elementFromKeyboard && !noun && (symbol->IsVerb() || symbol->IsAdjective())) {
        // A verb's tile labelled "chcę" is still a verb to the verb after it: "chcę pić".
        return {.written = word.entry->GetName(),
                .labelled = symbol,
                .verb = symbol->IsVerb(),
                .adjective = symbol->IsAdjective()};
    }
    if (!symbol || word.elementFromKeyboard || relabelled) {
        // Its own label usually names the same person or thing, so a third person keeps its gender.
        const int own = noun ? symbol->GetNounIndex() : kHe;
        return {.written = word.entry->GetName(),
                .nounClass = own >= kHe && own <= kIt ? own : kHe,
                .noun = noun && !word.elementFromKeyboard};
    }
    return {.symbol = symbol,
            .nounClass = noun ? std::optional(symbol->GetNounIndex()) : std::nullopt,
            .noun = noun,
            .verb = symbol->IsVerb(),
            .adjective = symbol->IsAdjective()};
}

/// Adjectives have three forms, which the noun classes share.
int GetAdjectiveIndex(int nounClass) {
    if (nounClass >= 1 && nounClass <= 3) {
        return 0;
    }
    return nounClass >= 5 && nounClass <= 9 ? 2 : 1;
}

QString AdjectiveForm(const Pictogram& adjective, int nounClass, const LanguageRules& rules) {
    return adjective.GetAdjectiveForm(rules.AdjectiveKey(nounClass, GetAdjectiveIndex(nounClass) + 1));
}

QString GetProperFormOfOne(const Pictogram& symbol, int nounClass, const LanguageRules& rules) {
    if (symbol.IsVerb()) {
        return symbol.GetConjugation(nounClass);
    }
    return symbol.IsAdjective() ? AdjectiveForm(symbol, nounClass, rules) : symbol.GetName();
}

/// Gives each word its form from its neighbours. A word's class is that of the last subject up to it.
class GrammarPass {
public:
    GrammarPass(const QList<SentenceWord>& words, const LanguageRules& rules) : rules_(rules) {
        int nounClass = Noun::kDefaultClass;
        for (const SentenceWord& word : words) {
            tokens_.append(Resolve(word));
            nounClass = tokens_.last().nounClass.value_or(nounClass);
            classes_.append(nounClass);
            if (firstSubject_ < 0 && tokens_.last().IsSubject()) {
                firstSubject_ = tokens_.size() - 1;
            }
        }
        // From the end, so that each word looks only at the next one.
        phraseClasses_.resize(tokens_.size());
        for (qsizetype i = tokens_.size() - 1; i >= 0; --i) {
            const Token& token = tokens_[i];
            if (token.IsNoun()) {
                phraseClasses_[i] = token.nounClass;
            } else if (token.IsAdjective() && i + 1 < tokens_.size()) {
                phraseClasses_[i] = phraseClasses_[i + 1];
            }
        }
    }

    [[nodiscard]] QList<WordForm> Forms() const {
        QList<WordForm> forms;
        forms.reserve(tokens_.size());
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            const Token& token = tokens_[i];
            forms.append({token.symbol ? FormOf(i) : token.written, token.symbol && token.IsVerb()});
        }
        return forms;
    }

private:
    [[nodiscard]] QString FormOf(qsizetype i) const {
        const Token& token = tokens_[i];
        const Pictogram& word = *token.symbol;
        const Token* before = i > 0 ? &tokens_[i - 1] : nullptr;
        const Token* after = i + 1 < tokens_.size() ? &tokens_[i + 1] : nullptr;
        // The class of the noun that the next words name: "mama", "moja mama", "mała gorąca herbata".
        // A flag and an int, since an optional here confuses the optimiser's warnings.
        const bool nounFollows = after && phraseClasses_[i + 1].has_value();
        const int nextNoun = nounFollows ? *phraseClasses_[i + 1] : 0;

        // An adjective agrees with the noun that it stands before.
        if (token.IsAdjective() && nounFollows) {
            return AdjectiveForm(word, nextNoun, rules_);
        }
        if (token.IsNoun() && after && after->IsVerb()) {
            return word.GetName();
        }
        if (token.IsVerb()) {
            if (before && before->IsSubject()) {
                return word.GetConjugation(classes_[i]);
            }
            if (before && before->IsVerb()) {
                return rules_.VerbAfterVerb(before->Grammar(), word, classes_[i]);
            }
            // With no subject before it, a verb is said of the noun right after it: "gdzie jest (moja) mama".
            if ((firstSubject_ < 0 || firstSubject_ > i) && nounFollows) {
                return word.GetConjugation(nextNoun);
            }
        }
        if (token.IsAdjective() && !rules_.inflectsAfterItsNoun) {
            return word.GetName();
        }
        return GetProperFormOfOne(word, classes_[i], rules_);
    }

    const LanguageRules& rules_;
    QList<Token> tokens_;
    /// The class of the last subject met up to each word, the word itself included.
    QList<int> classes_;
    /// For each word, the class of the noun that it is or that the adjectives from it up to that noun agree with.
    QList<std::optional<int>> phraseClasses_;
    qsizetype firstSubject_ = -1;
};

}  // namespace

QStringList Inflect(const QList<SentenceWord>& words) {
    if (words.size() == 1) {
        return {words.first().entry->GetName()};
    }
    const LanguageRules& rules = LanguageRules::Of(Data::CurrentLang());
    return rules.Finish(GrammarPass(words, rules).Forms());
}

QString SentenceText(const QStringList& forms) {
    return forms.isEmpty() ? QString() : ' ' + forms.join(' ');
}

}  // namespace ovra
