#include "communication/sentence/Inflection.h"

#include "data/Data.h"

namespace ovra {
namespace {

/// Adjectives have three forms, which the noun classes share.
int GetAdjectiveIndex(int nounClass) {
    if (nounClass >= 1 && nounClass <= 3) {
        return 0;
    }
    return nounClass >= 5 && nounClass <= 9 ? 2 : 1;
}

QString AdjectiveForm(const Pictogram& adjective, int nounClass) {
    return adjective.GetAdjectiveForm(GetAdjectiveIndex(nounClass) + 1);
}

QString GetProperFormOfOne(const Pictogram& symbol, int nounClass) {
    if (symbol.IsVerb()) {
        return symbol.GetConjugation(nounClass);
    }
    return symbol.IsAdjective() ? AdjectiveForm(symbol, nounClass) : symbol.GetName();
}

// The database languages whose infinitive is not the verb's name, as the vocabulary numbers them.
constexpr int kEnglish = 2;
constexpr int kMacedonian = 5;

/// The form of a verb that directly follows another: "chcę pić", "I want to drink". Macedonian has no infinitive and
/// says "да" with the form of the subject: "сакам да пијам".
QString VerbAfterVerb(const Pictogram& verb, int nounClass) {
    switch (Data::CurrentLang()) {
        case kEnglish:
            return "to " + verb.GetName();
        case kMacedonian:
            return QString("да ") + verb.GetConjugation(nounClass);
        default:
            return verb.GetName();
    }
}

/// Null for a word that stays as it is written: a typed one, one with a label of its own, or one whose symbol is gone.
PictogramPtr InflectableSymbol(const SentenceWord& word) {
    const PictogramPtr symbol = Data::GetPictogram(word.entry->GetPictogramID());
    if (!symbol || word.elementFromKeyboard) {
        return nullptr;
    }
    const bool relabelled = !word.entry->IsPictogram() && word.entry->GetName() != symbol->GetName();
    return relabelled ? nullptr : symbol;
}

/// Walks the sentence pair by pair. Each step adds the second word, and may think again about the first.
class GrammarPass {
public:
    void ProcessPair(const SentenceWord& first, const SentenceWord& second) {
        const PictogramPtr a = InflectableSymbol(first);
        const PictogramPtr b = InflectableSymbol(second);
        if (!a || !b) {
            Settle(first.entry->GetName(), second.entry->GetName());
            return;
        }

        if (b->IsNoun()) {
            lastPerson_ = b->GetNounIndex();
        } else if (a->IsNoun()) {
            lastPerson_ = a->GetNounIndex();
        }

        if (a->IsAdjective() && b->IsNoun()) {
            Settle(AdjectiveForm(*a, lastPerson_), b->GetName());
        } else if (a->IsNoun() && b->IsVerb()) {
            Settle(a->GetName(), b->GetConjugation(lastPerson_));
        } else {
            if (forms_.isEmpty()) {
                forms_.append(GetProperFormOfOne(*a, lastPerson_));
            }
            forms_.append(a->IsVerb() && b->IsVerb() ? VerbAfterVerb(*b, lastPerson_)
                                                     : GetProperFormOfOne(*b, lastPerson_));
        }
    }

    [[nodiscard]] const QStringList& Forms() const { return forms_; }

private:
    /// Decides both words, whatever form the step before gave to the first.
    void Settle(const QString& first, const QString& second) {
        if (!forms_.isEmpty()) {
            forms_.removeLast();
        }
        forms_ << first << second;
    }

    QStringList forms_;
    /// The class of the noun that was met last.
    int lastPerson_ = Noun::kDefaultClass;
};

}  // namespace

QStringList Inflect(const QList<SentenceWord>& words) {
    if (words.size() == 1) {
        return {words.first().entry->GetName()};
    }
    GrammarPass pass;
    for (qsizetype second = 1; second < words.size(); ++second) {
        pass.ProcessPair(words[second - 1], words[second]);
    }
    return pass.Forms();
}

QString SentenceText(const QStringList& forms) {
    return forms.isEmpty() ? QString() : ' ' + forms.join(' ');
}

}  // namespace ovra
