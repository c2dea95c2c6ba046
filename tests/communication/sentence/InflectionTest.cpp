#include "communication/sentence/Inflection.h"
#include "service/Service.h"
#include "settings/language/Lang.h"
#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using namespace sample;

class InflectionTest : public DataBench {
protected:
    static SentenceWord Word(int symbol) { return {Data::GetPictogram(symbol)}; }

    static SentenceWord Labelled(int symbol, const QString& label, bool typed = false) {
        const auto reference = std::make_shared<PictogramReference>(0, symbol, nullptr);
        reference->renamed = label;
        return {reference, typed};
    }

    static QString Say(const QList<SentenceWord>& words) { return Inflect(words).join(' '); }
};

TEST_F(InflectionTest, WordsAgreeWithTheirNeighbours) {
    const QList<std::pair<QList<int>, QString>> cases{
        {{}, ""},
        {{kWant}, "chcieć"},
        {{kYou, kWant}, "ty chcesz"},
        {{kWant, kYou}, "chcesz ty"},
        {{kSmall, kJuice}, "mały sok"},
        {{kSmall, kWater}, "mała woda"},
        {{kApple, kSmall}, "jabłko małe"},
        {{kSmall, kMum, kDrink}, "mała mama pije"},
        // The verb keeps the form of the noun before it.
        {{kI, kWant, kApple}, "ja chcę jabłko"},
        // The adjective thinks again when its noun comes.
        {{kI, kWant, kSmall, kApple}, "ja chcę małe jabłko"},
        // The person is carried over a word without grammar, and is the first until a noun is met.
        {{kYou, kNo, kWant}, "ty nie chcesz"},
        {{kNo, kWant}, "nie chcę"},
        {{kI, kYou, kDrink}, "ja ty pijesz"},
        // A verb after a verb is not conjugated, and the one before it keeps its form.
        {{kI, kWant, kDrink}, "ja chcę pić"},
        {{kWant, kDrink}, "chcę pić"},
        {{kI, kWant, kDrink, kWater}, "ja chcę pić woda"},
    };
    for (const auto& [symbols, expected] : cases) {
        QList<SentenceWord> words;
        std::ranges::transform(symbols, std::back_inserter(words), Word);
        EXPECT_EQ(Say(words), expected);
    }
}

TEST_F(InflectionTest, AdjectivesShareThreeFormsAmongTheNounClasses) {
    const QList<std::pair<int, QString>> cases{{0, "mała"}, {1, "mały"}, {3, "mały"}, {4, "mała"},
                                               {5, "małe"}, {9, "małe"}, {10, "mała"}};
    for (const auto& [nounClass, form] : cases) {
        Symbol(kJuice).SetNoun(nounClass);
        EXPECT_EQ(Inflect({Word(kSmall), Word(kJuice)}).first(), form) << nounClass;
    }
}

TEST_F(InflectionTest, AWordThatStaysAsWrittenKeepsItsNeighboursPlainToo) {
    EXPECT_EQ(Say({Labelled(kYou, "Ola"), Word(kWant)}), "Ola chcieć");
    EXPECT_EQ(Say({Word(kYou), Word(kWant), Labelled(kRootSymbol, "lody", true)}), "ty chcieć lody");
    EXPECT_EQ(Say({Labelled(-999, "Burek"), Word(kDrink)}), "Burek pić") << "its symbol is gone";
    EXPECT_EQ(Say({Labelled(kYou, "ty"), Labelled(kWant, "")}), "ty chcesz") << "these are no labels of their own";
}

/// The vocabulary that the app comes with, in all of its languages.
class ShippedInflectionTest : public InflectionTest {
protected:
    static constexpr int kShippedI = 1071;
    static constexpr int kShippedYou = 1072;
    static constexpr int kShippedWant = 2000;
    static constexpr int kShippedEat = 2005;
    static constexpr int kShippedDrink = 2006;

    // The pictures play no part in the grammar.
    void LoadDatabase() override {
        const QByteArray file = ReadFile(service::Service::ShippedVocabulary() + "/database.json");
        Data::Instance()->Load(ParseDatabase("{\"Data\":" + file + '}').value());
    }
};

TEST_F(ShippedInflectionTest, AVerbAfterAnotherTakesItsInfinitiveInEveryLanguage) {
    struct Case {
        const char* language;
        const char* iWantToDrink;
        const char* youWantToEat;
        const char* wantToDrink;
    };
    const QList<Case> cases{
        {"Polish", "ja chcę pić", "ty chcesz jeść", "chcę pić"},
        {"English", "I want to drink", "you want to eat", "want to drink"},
        {"German", "ich will trinken", "du willst essen", "will trinken"},
        {"French", "je veux boire", "tu veux manger", "veux boire"},
        {"Macedonian", "јас сакам да пијам", "ти сакаш да јадеш", "сакам да пијам"},
        {"Czech", "já chci pít", "ty chceš jíst", "chci pít"},
        {"Portuguese", "eu quero beber", "tu queres comer", "quero beber"},
        {"Ukrainian", "я хочу пити", "ти хочеш їсти", "хочу пити"},
    };
    for (const Case& one : cases) {
        Lang::SetLanguage(one.language);
        SCOPED_TRACE(one.language);
        EXPECT_EQ(Say({Word(kShippedI), Word(kShippedWant), Word(kShippedDrink)}), one.iWantToDrink);
        EXPECT_EQ(Say({Word(kShippedYou), Word(kShippedWant), Word(kShippedEat)}), one.youWantToEat);
        EXPECT_EQ(Say({Word(kShippedWant), Word(kShippedDrink)}), one.wantToDrink);
    }
}

}  // namespace
}  // namespace ovra::test
