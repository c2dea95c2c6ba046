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
    /// The noun class of a noun; a word as written counts as a third person.
    std::optional<int> nounClass;

    [[nodiscard]] bool IsNoun() const { return symbol && symbol->IsNoun(); }
    [[nodiscard]] bool IsVerb() const { return symbol && symbol->IsVerb(); }
    [[nodiscard]] bool IsAdjective() const { return symbol && symbol->IsAdjective(); }
    /// Can be the subject of the verb after it.
    [[nodiscard]] bool IsSubject() const { return nounClass.has_value(); }
};

/// The classes of a third person singular: he, she, it.
constexpr int kHe = 3;
constexpr int kIt = 5;

Token Resolve(const SentenceWord& word) {
    const PictogramPtr symbol = Data::GetPictogram(word.entry->GetPictogramID());
    const bool relabelled = symbol && !word.entry->IsPictogram() && word.entry->GetName() != symbol->GetName();
    if (!symbol || word.elementFromKeyboard || relabelled) {
        // Its own label usually names the same person or thing, so a third person keeps its gender.
        const int own = symbol && symbol->IsNoun() ? symbol->GetNounIndex() : kHe;
        return {nullptr, word.entry->GetName(), own >= kHe && own <= kIt ? own : kHe};
    }
    return {symbol, QString(), symbol->IsNoun() ? std::optional(symbol->GetNounIndex()) : std::nullopt};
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
        }
    }

    [[nodiscard]] QList<WordForm> Forms() const {
        QList<WordForm> forms;
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            forms.append({tokens_[i].symbol ? FormOf(i) : tokens_[i].written, tokens_[i].IsVerb()});
        }
        return forms;
    }

private:
    [[nodiscard]] QString FormOf(qsizetype i) const {
        const Pictogram& word = *tokens_[i].symbol;
        const Token* before = i > 0 ? &tokens_[i - 1] : nullptr;
        const Token* after = i + 1 < tokens_.size() ? &tokens_[i + 1] : nullptr;

        // An adjective agrees with the noun that it stands before.
        if (word.IsAdjective() && after && after->IsNoun()) {
            return AdjectiveForm(word, *after->nounClass, rules_);
        }
        if (word.IsNoun() && after && after->IsVerb()) {
            return word.GetName();
        }
        if (word.IsVerb()) {
            if (before && before->IsSubject()) {
                return word.GetConjugation(classes_[i]);
            }
            if (before && before->IsVerb()) {
                return rules_.VerbAfterVerb(*before->symbol, word, classes_[i]);
            }
            // With no subject before it, a verb is said of the noun right after it: "gdzie jest mama".
            if (!HasSubjectBefore(i) && after && after->IsNoun()) {
                return word.GetConjugation(*after->nounClass);
            }
        }
        if (word.IsAdjective() && !rules_.inflectsAfterItsNoun) {
            return word.GetName();
        }
        return GetProperFormOfOne(word, classes_[i], rules_);
    }

    [[nodiscard]] bool HasSubjectBefore(qsizetype i) const {
        return std::any_of(tokens_.cbegin(), tokens_.cbegin() + i,
                           [](const Token& token) { return token.IsSubject(); });
    }

    const LanguageRules& rules_;
    QList<Token> tokens_;
    /// The class of the last subject met up to each word, the word itself included.
    QList<int> classes_;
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
