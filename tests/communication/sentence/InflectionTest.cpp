#include <array>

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
        {{kI, kWant, kDrink, kJuice}, "ja chcę pić sok"},
        // With no subject before it, a verb takes the person of the noun right after it.
        {{kNo, kDrink, kMum}, "nie pije mama"},
        {{kNo, kWant, kDrink, kMum}, "nie chcę pić mama"},
        {{kNo, kDrink, kSmall, kMum}, "nie pije mała mama"},
        // An adjective agrees with the noun that the adjectives after it lead to.
        {{kSmall, kSmall, kWater}, "mała mała woda"},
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

TEST_F(InflectionTest, AWordThatStaysAsWrittenIsAThirdPersonToTheWordsAroundIt) {
    EXPECT_EQ(Say({Labelled(kYou, "Ola"), Word(kWant)}), "Ola chce");
    EXPECT_EQ(Say({Word(kYou), Word(kWant), Labelled(kRootSymbol, "lody", true)}), "ty chcesz lody");
    EXPECT_EQ(Say({Labelled(-999, "Burek"), Word(kDrink)}), "Burek pije") << "its symbol is gone";
    EXPECT_EQ(Say({Labelled(kWant, "pić", true), Word(kWant), Word(kDrink)}), "pić chce pić") << "typed";
    EXPECT_EQ(Say({Labelled(kYou, "ty"), Labelled(kWant, "")}), "ty chcesz") << "these are no labels of their own";
    // A label of its own usually names the same person, who keeps the gender.
    EXPECT_EQ(Say({Labelled(kMum, "Ola"), Word(kSmall)}), "Ola mała");
    EXPECT_EQ(Say({Labelled(kYou, "Ola"), Word(kSmall)}), "Ola mały");
    // And is the noun that the words before it agree with.
    EXPECT_EQ(Say({Word(kNo), Word(kDrink), Labelled(kMum, "Ola")}), "nie pije Ola");
    EXPECT_EQ(Say({Word(kSmall), Labelled(kMum, "Ola")}), "mała Ola");
    // A verb's or an adjective's tile with a label of its own is no person.
    EXPECT_EQ(Say({Word(kI), Labelled(kWant, "bardzo chcę"), Word(kDrink)}), "ja bardzo chcę pić");
    EXPECT_EQ(Say({Word(kI), Labelled(kSmall, "bardzo"), Word(kWant)}), "ja bardzo chcę");
}

/// The vocabulary that the app comes with, in all of its languages.
class ShippedInflectionTest : public InflectionTest {
protected:
    static constexpr int kShippedI = 1071;
    static constexpr int kShippedYou = 1072;
    static constexpr int kShippedWant = 2000;
    static constexpr int kShippedEat = 2005;
    static constexpr int kShippedDrink = 2006;

    static constexpr int kShippedShe = 2143;
    static constexpr int kShippedIt = 2144;
    static constexpr int kShippedWe = 2145;
    static constexpr int kShippedThey = 2147;
    static constexpr int kShippedMum = 2149;
    static constexpr int kShippedWhere = 2116;
    static constexpr int kShippedThis = 2135;
    static constexpr int kShippedMy = 2136;
    static constexpr int kShippedBe = 2002;
    static constexpr int kShippedNeed = 2001;
    static constexpr int kShippedLike = 187;
    static constexpr int kShippedHave = 2003;
    static constexpr int kShippedGo = 2004;
    static constexpr int kShippedCan = 2008;
    static constexpr int kShippedMust = 2009;
    static constexpr int kShippedListen = 2014;
    static constexpr int kShippedLove = 2018;
    static constexpr int kShippedSleep = 2021;
    static constexpr int kShippedSit = 2028;
    static constexpr int kShippedDress = 2048;
    static constexpr int kShippedRest = 2054;
    static constexpr int kShippedPlay = 206;
    static constexpr int kShippedNotWant = 1131;
    static constexpr int kShippedHungry = 191;
    static constexpr int kShippedHappy = 213;
    static constexpr int kShippedTired = 2179;
    static constexpr int kShippedGood = 2347;
    static constexpr int kShippedHot = 2351;
    static constexpr int kShippedTea = 309;
    static constexpr int kShippedWater = 2269;
    static constexpr int kShippedHeadache = 592;
    static constexpr int kShippedSocks = 2505;
    static constexpr int kShippedShoes = 2506;
    static constexpr int kShippedMusic = 2604;
    static constexpr int kShippedBig = 2349;
    static constexpr int kShippedBall = 2585;

    static constexpr std::array kLanguages{"Polish",     "English", "German",     "French",
                                           "Macedonian", "Czech",   "Portuguese", "Ukrainian"};

    static QString SayIds(const QList<int>& symbols) {
        QList<SentenceWord> words;
        std::ranges::transform(symbols, std::back_inserter(words), Word);
        return Say(words);
    }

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

TEST_F(ShippedInflectionTest, TypicalSentencesComeOutRightInEveryLanguage) {
    struct Case {
        QList<int> symbols;
        // In the order of kLanguages. Null where only a noun case, an article, another word order or another word
        // would make the sentence right.
        std::array<const char*, 8> said;
    };
    const QList<Case> cases{
        {{kShippedI, kShippedWant, kShippedDrink},
         {"ja chcę pić", "I want to drink", "ich will trinken", "je veux boire", "јас сакам да пијам", "já chci pít",
          "eu quero beber", "я хочу пити"}},
        {{kShippedYou, kShippedWant, kShippedEat},
         {"ty chcesz jeść", "you want to eat", "du willst essen", "tu veux manger", "ти сакаш да јадеш",
          "ty chceš jíst", "tu queres comer", "ти хочеш їсти"}},
        // Czech "mít rád" takes no verb: "rádi si hrajeme".
        {{kShippedWe, kShippedLike, kShippedPlay},
         {"my lubimy bawić się", "we like to play", "wir mögen spielen", "nous aimons bien jouer",
          "ние сакаме да играме", nullptr, "nós gostamos de brincar", "ми полюбляємо гратися"}},
        // French and Portuguese put the adjective after the noun. Where a French or Portuguese noun, or a
        // Macedonian one but for a name such as "мама", needs its article, the cell is null: "le thé", "a mãe", "os
        // meus sapatos", "чајот", "мојата мама".
        {{kShippedHot, kShippedTea},
         {"gorąca herbata", "hot tea", "heißer Tee", nullptr, "жежок чај", "horký čaj", nullptr, "гарячий чай"}},
        {{kShippedTea, kShippedBe, kShippedHot},
         {"herbata jest gorąca", "tea is hot", "Tee ist heiß", nullptr, nullptr, "čaj je horký", nullptr,
          "чай гарячий"}},
        {{kShippedI, kShippedBe, kShippedHungry},
         {"ja jestem głodny", "I am hungry", "ich bin hungrig", "je suis affamé", "јас сум гладен", "já jsem hladový",
          "eu estou com fome", "я голодний"}},
        {{kShippedWe, kShippedBe, kShippedHappy},
         {"my jesteśmy weseli", "we are happy", "wir sind fröhlich", "nous sommes contents", "ние сме весели",
          "my jsme veselí", "nós estamos felizes", "ми веселі"}},
        {{kShippedWhere, kShippedBe, kShippedMum},
         {"gdzie jest mama", "where is mum", "wo ist Mama", "où est maman", "каде е мама", "kde je máma", nullptr,
          "де мама"}},
        {{kShippedWhere, kShippedBe, kShippedMy, kShippedMum},
         {"gdzie jest moja mama", "where is my mum", "wo ist meine Mama", "où est ma maman", nullptr,
          "kde je moje máma", nullptr, "де моя мама"}},
        {{kShippedMy, kShippedBig, kShippedBall},
         {"moja duża piłka", "my big ball", "mein großer Ball", "mon grand ballon", nullptr, "můj velký míč", nullptr,
          "мій великий м'яч"}},
        {{kShippedI, kShippedCan, kShippedGo},
         {"ja mogę iść", "I can go", "ich kann gehen", "je peux aller", "јас можам да одам", "já můžu jít",
          "eu posso ir", "я можу йти"}},
        {{kShippedI, kShippedNotWant, kShippedSleep},
         {"ja nie chcę spać", "I don't want to sleep", "ich will nicht schlafen", "je ne veux pas dormir",
          "јас не сакам да спијам", "já nechci spát", "eu não quero dormir", "я не хочу спати"}},
        // The object's case in Polish, Czech and Ukrainian; "de l'eau" in French.
        {{kShippedI, kShippedWant, kShippedWater},
         {nullptr, "I want water", "ich will Wasser", nullptr, "јас сакам вода", nullptr, "eu quero água", nullptr}},
        // German "brauchen" and Ukrainian "потребувати" take no verb: "ich muss mich ausruhen", "мені треба".
        {{kShippedI, kShippedNeed, kShippedRest},
         {"ja potrzebuję odpoczywać", "I need to rest", nullptr, "j'ai besoin de me reposer",
          "јас имам потреба да се одморам", "já potřebuji odpočívat", "eu preciso de descansar", nullptr}},
        // "a headache", "j'ai mal à la tête".
        {{kShippedI, kShippedHave, kShippedHeadache},
         {"ja mam ból głowy", nullptr, "ich habe Kopfschmerzen", nullptr, "јас имам главоболка", "já mám bolest hlavy",
          "eu tenho dor de cabeça", "я маю головний біль"}},
        // The Macedonian determiners keep the neuter in the form that they share with the plural: "мое чевли".
        {{kShippedMy, kShippedShoes},
         {"moje buty", "my shoes", "meine Schuhe", "mes chaussures", nullptr, "moje boty", nullptr, "моє взуття"}},
        {{kShippedIt, kShippedBe, kShippedGood},
         {"to jest dobre", "it is good", "es ist gut", "c'est bon", "тоа е добро", "to je dobré", "isto está bom",
          "це добре"}},
        {{kShippedShe, kShippedWant, kShippedSit},
         {"ona chce siedzieć", "she wants to sit", "sie will sitzen", "elle veut s'asseoir", "таа сака да седи",
          "ona chce sedět", "ela quer sentar-se", "вона хоче сидіти"}},
        {{kShippedMum, kShippedBe, kShippedTired},
         {"mama jest zmęczona", "mum is tired", "Mama ist müde", "maman est fatiguée", "мама е уморна",
          "máma je unavená", nullptr, "мама втомлена"}},
        // The object's case; "la musique".
        {{kShippedI, kShippedLike, kShippedMusic},
         {nullptr, "I like music", "ich mag Musik", nullptr, "јас сакам музика", nullptr, "eu gosto de música",
          nullptr}},
        // "kocham cię", "ich liebe dich", "je t'aime", "те сакам", "miluju tě", "amo-te", "я тебе люблю".
        {{kShippedI, kShippedLove, kShippedYou},
         {nullptr, "I love you", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    };
    for (qsizetype language = 0; language < qsizetype(kLanguages.size()); ++language) {
        Lang::SetLanguage(kLanguages[language]);
        for (const Case& one : cases) {
            if (const char* said = one.said[language]) {
                EXPECT_EQ(SayIds(one.symbols), QString::fromUtf8(said)) << kLanguages[language];
            }
        }
    }
}

TEST_F(ShippedInflectionTest, EachLanguageJoinsItsWordsInItsOwnWay) {
    struct Case {
        const char* language;
        QList<int> symbols;
        const char* said;
    };
    const QList<Case> cases{
        // Modals take no "to".
        {"English", {kShippedI, kShippedMust, kShippedEat}, "I must eat"},
        {"English", {kShippedThey, kShippedWant, kShippedSit}, "they want to sit"},
        // Elision, and a verb that carries its preposition.
        {"French", {kShippedI, kShippedListen}, "j'écoute"},
        {"French", {kShippedI, kShippedLike, kShippedPlay}, "j'aime bien jouer"},
        {"French", {kShippedI, kShippedNeed, kShippedDrink}, "j'ai besoin de boire"},
        {"French", {kShippedThis, kShippedSocks}, "ces chaussettes"},
        // A reflexive verb after another takes the subject's pronoun.
        {"French", {kShippedI, kShippedWant, kShippedSit}, "je veux m'asseoir"},
        {"French", {kShippedWe, kShippedWant, kShippedSit}, "nous voulons nous asseoir"},
        {"French", {kShippedWant, kShippedSit}, "veux m'asseoir"},
        {"German", {kShippedI, kShippedWant, kShippedDress}, "ich will mich anziehen"},
        {"German", {kShippedWe, kShippedWant, kShippedDress}, "wir wollen uns anziehen"},
        {"German", {kShippedShe, kShippedWant, kShippedDress}, "sie will sich anziehen"},
        {"Portuguese", {kShippedI, kShippedWant, kShippedSit}, "eu quero sentar-me"},
        {"Portuguese", {kShippedWe, kShippedWant, kShippedSit}, "nós queremos sentar-nos"},
        // The Czech clitic stands second.
        {"Czech", {kShippedI, kShippedPlay}, "já si hraji"},
        {"Czech", {kShippedWant, kShippedPlay}, "chci si hrát"},
        {"Czech", {kShippedI, kShippedWant, kShippedPlay}, "já si chci hrát"},
        // Plural nouns and persons take the plural forms that the words hold.
        {"German", {kShippedThis, kShippedShoes}, "diese Schuhe"},
        {"German", {kShippedHot, kShippedSocks}, "heiße Socken"},
        {"German", {kShippedTea, kShippedHot}, "Tee heiß"},
        {"Polish", {kShippedThey, kShippedBe, kShippedTired}, "oni są zmęczeni"},
        {"Polish", {kShippedMy, kShippedSocks}, "moje skarpetki"},
        // Right but for the article, which the pass does not add.
        {"French", {kShippedTea, kShippedBe, kShippedHot}, "thé est chaud"},
        {"Portuguese", {kShippedMum, kShippedBe, kShippedTired}, "mãe está cansada"},
        {"Portuguese", {kShippedMy, kShippedShoes}, "meus sapatos"},
        {"Macedonian", {kShippedTea, kShippedBe, kShippedHot}, "чај е жежок"},
        {"Portuguese", {kShippedI, kShippedLike, kShippedPlay}, "eu gosto de brincar"},
        // The Ukrainian present of "бути" is not said, and other languages keep theirs.
        {"Ukrainian", {kShippedWhere, kShippedBe, kShippedMum}, "де мама"},
        {"Macedonian", {kShippedIt, kShippedBe, kShippedGood}, "тоа е добро"},
    };
    for (const Case& one : cases) {
        Lang::SetLanguage(one.language);
        EXPECT_EQ(SayIds(one.symbols), QString::fromUtf8(one.said)) << one.language;
    }
}

}  // namespace
}  // namespace ovra::test
