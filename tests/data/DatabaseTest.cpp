/*
 * Checks how the symbol database and its JSON are read: a document that lacks a needed part is
 * refused whole, a bad row costs that row, and reading one language has to agree with reading them
 * all. The tests start from the sample document and spoil it in one of two ways. Some change it as
 * a Json tree before it is written out; others edit the written text through SampleText, for
 * things a tree cannot hold, such as a key given twice. The last test sets the quick JSON reader
 * against the general one.
 */
#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using namespace sample;

// Both ids become strings, so Row(7, 1, "x") gives "pictogramID":"7" and "languageID":"1". Ids as
// bare numbers are tried further down, in rows written as text.
Json Row(int symbol, int language, const QString& name) {
    return {{"pictogramID", std::to_string(symbol)}, {"languageID", std::to_string(language)}, {"name", name}};
}

TEST(DatabaseDocument, IsRefusedWhenItWouldLeaveTheModelHalfBuilt) {
    // The lambdas capture nothing, so they convert to plain function pointers. Each gets the table
    // object by reference and spoils it in place.
    const std::pair<const char*, void (*)(Json&)> cases[] = {
        {"no tables", [](Json& tables) { tables = "none"; }},
        {"no names", [](Json& tables) { tables.erase("Names"); }},
        {"no root", [](Json& tables) { tables["Pictograms"].erase(0); }},
        {"one id twice", [](Json& tables) { tables["Pictograms"][2]["id"] = kI; }},
        {"an own id", [](Json& tables) { tables["Pictograms"][2]["id"] = -2; }},
        {"an unreadable symbol", [](Json& tables) { tables["Pictograms"][2]["Parents"] = 5; }},
    };
    for (const auto& [fault, spoil] : cases) {
        // A new document for each case keeps the faults apart; otherwise a later case could be
        // refused for an earlier one's fault.
        Json document = Document();
        spoil(document["Data"]["Data"]);
        EXPECT_FALSE(ParseDatabase(WriteJson(document))) << fault;
    }
}

TEST(DatabaseDocument, BadRowsAreSkippedAndRepeatedOnesFollowTheirTablesRule) {
    Json document = Document();
    Json& tables = document["Data"]["Data"];
    // The row with index "x" must not become a form, and the one with "1" must be the form found
    // at 1. Nine forms in all show that the first was dropped.
    for (const char* index : {"x", "1"}) {
        tables["Conjugations"].push_back(Row(kWant, kPolish, "pragnę"));
        tables["Conjugations"].back()["conjugation_index"] = index;
    }
    // A bare number stands where a row object belongs; the row is passed over and the document is
    // still read.
    tables["Names"].push_back(7);
    // For nouns the first row of a symbol counts: of 5 and 6 for the same symbol, 5 is expected
    // below.
    tables["Nouns"].push_back({{"pictogramID", "1073"}, {"pictogramIndex", "5"}});
    tables["Nouns"].push_back({{"pictogramID", "1073"}, {"pictogramIndex", "6"}});
    tables["Suggestions"].push_back({{"pictogramID", "9999"}, {"suggestion", "1"}});
    tables["Pictograms"][1]["image"] = "P123";
    tables["Pictograms"][2]["image"] = "P..x..png";

    const Database database = ParseDatabase(WriteJson(document)).value();
    const PicLanguage polish = database.languages.Value(kPolish);
    EXPECT_EQ(polish.Verbs.Value(kWant).forms.Value(1), "pragnę");
    EXPECT_EQ(polish.Verbs.Value(kWant).forms.Size(), 9);
    EXPECT_EQ(polish.Nouns.Value(kYes).nounID, 5);
    EXPECT_EQ(database.pictures.first(), PictureName(kYes));
}

TEST(DatabaseDocument, ReadInOneLanguageKeepsThatLanguagesWordsAndListsTheOthers) {
    Json document = Document();
    // The one word in language 5 gives the database a third language, which must be listed even
    // when its words are not read.
    document["Data"]["Data"]["Names"].push_back(Row(kWater, 5, "вода"));
    const QByteArray text = WriteJson(document);
    // The full reading is the yardstick for the readings in one language below.
    const Database every = ParseDatabase(text).value();
    // The interface's language, the first listed when it names none, and one that the database lacks.
    const std::pair<std::optional<int>, std::optional<int>> cases[] = {
        {kEnglish, kEnglish}, {std::nullopt, kPolish}, {9, std::nullopt}};
    for (const auto& [asked, kept] : cases) {
        const Database one = ParseDatabaseIn(text, asked).value();
        EXPECT_EQ(one.languages.Keys(), (QList<int>{kPolish, kEnglish, 5})) << asked.value_or(0);
        for (const int language : one.languages.Keys()) {
            const PicLanguage words = one.languages.Value(language);
            const PicLanguage all = every.languages.Value(language);
            // An empty optional equals no number, so for the asked language 9 all three languages
            // take the else branch: listed, without words, and marked as unread.
            if (language == kept) {
                EXPECT_EQ(words.Names, all.Names);
                EXPECT_EQ(words.Synonyms, all.Synonyms);
                EXPECT_EQ(words.Verbs.Size(), all.Verbs.Size());
                EXPECT_EQ(words.Nouns.Size(), all.Nouns.Size());
                EXPECT_FALSE(one.unreadLanguages.contains(language));
            } else {
                EXPECT_TRUE(words.Names.isEmpty() && words.Verbs.IsEmpty() && words.Nouns.IsEmpty());
                EXPECT_TRUE(one.unreadLanguages.contains(language)) << language;
            }
        }
        EXPECT_EQ(one.pictograms.Size(), every.pictograms.Size());
    }
    // This reader returns the words of one language without the rest of the database, and they
    // must equal those of the full reading.
    const PicLanguage english = ParseDatabaseWords(text, kEnglish).value();
    EXPECT_EQ(english.Names, every.languages.Value(kEnglish).Names);
    EXPECT_EQ(english.Verbs.Value(kWant).forms, every.languages.Value(kEnglish).Verbs.Value(kWant).forms);
    EXPECT_EQ(english.Synonyms.value(kMum), QStringList{"mother"});
    // A language that the database lacks gives an empty set of words, while text that is not JSON
    // gives no value at all.
    EXPECT_TRUE(ParseDatabaseWords(text, 9).value().Names.isEmpty());
    EXPECT_FALSE(ParseDatabaseWords("{", kEnglish));
}

/// The sample as the text that the file holds, with each pair of `edits` replaced once.
QByteArray SampleText(std::initializer_list<std::pair<QByteArrayView, QByteArrayView>> edits = {}) {
    QByteArray text = WriteJson(Document());
    for (const auto& [from, to] : edits) {
        // The search runs over the text as changed so far, so the order of the edits counts, and
        // `from` has to match the written form to the letter, as in "Names":[ without a blank.
        const qsizetype at = text.indexOf(from);
        EXPECT_GE(at, 0) << from.toByteArray().toStdString();
        text.replace(at, from.size(), to.toByteArray());
    }
    return text;
}

TEST(DatabaseDocument, ReadsOddRowsAsJsonDefinesThem) {
    // The new rows go in front of the sample's own, which is why the inserted text ends with a
    // comma. The last of them, a bare 7, is no row at all.
    const QByteArray text = SampleText({
        {R"("Names":[)",
         R"("Names":[)"
         R"({"pictogramID":9001,"languageID":1,"name":"liczba"},)"
         R"({"pictogramID":"9002","languageID":"1","name":"pierwsze","name":"drugie"},)"
         R"({"pictogramID":"9003","languageID":"1","name":"\u017c\u00f3\u0142w \ud83d\ude00 \"\\\/\n"},)"
         R"({"pictogramID":"9004","languageID":"1","name":5},)"
         R"({"pictogramID":"9005","name":"bez języka"},)"
         R"({"pictogramID":"9006.5","languageID":"1","name":"tekst"},)"
         R"({"pictogramID":9007.9,"languageID":1,"name":"ułamek"},)"
         R"({"pictogramID":"9008","languageID":3,"name":"neu"},)"
         R"({"pictogramID":null,"languageID":"7","name":"bez symbolu"},)"
         R"({"pictogramID":"9010","languageID":"1","name":"duża","x":123456789012345678901234567890},)"
         "7,"},
        {R"("Synonyms":[)", R"("Synonyms":[{"pictogramID":"9009","languageID":"1","name":"zniknie"}],"Synonyms":[)"},
        {R"("Nouns":[)", R"("Nouns":[{"pictogramID":"9011","pictogramIndex":"2","languageID":null},)"},
        {R"("image":"P1073")", R"("image":"P1073","image":"P9999")"},
    });

    const Database database = ParseDatabase(text).value();
    const PicLanguage polish = database.languages.Value(kPolish);
    EXPECT_EQ(polish.Names.value(9001), "liczba");
    EXPECT_EQ(polish.Names.value(9002), "drugie");
    EXPECT_EQ(polish.Names.value(9003), QString::fromUtf8("żółw 😀 \"\\/\n"));
    // An id given as the number 9007.9 is cut to 9007, while the string "9006.5" is not a whole
    // number and loses its row, as the loop below checks.
    EXPECT_EQ(polish.Names.value(9007), "ułamek");
    EXPECT_EQ(polish.Names.value(9010), "duża");
    for (const int skipped : {9004, 9005, 9006}) {
        EXPECT_FALSE(polish.Names.contains(skipped)) << skipped;
    }
    EXPECT_EQ(database.languages.Value(3).Names.value(9008), "neu");
    // A row gives its language before its symbol, so a bad symbol leaves the language known.
    EXPECT_EQ(database.languages.Keys(), (QList<int>{kPolish, kEnglish, 3, 7}));
    // "Synonyms" occurs twice in the object and the later array replaces the earlier one whole, so
    // 9009 is gone and the sample's own synonyms remain.
    EXPECT_EQ(polish.Synonyms.value(kMum), QStringList{"matka"});
    EXPECT_FALSE(polish.Synonyms.contains(9009));
    // A languageID of null does not cost a noun its row; it is found among the Polish nouns.
    EXPECT_EQ(polish.Nouns.Value(9011).nounID, 2);
    EXPECT_EQ(database.pictograms.Value(kYes)->image, "P9999");
}

TEST(DatabaseDocument, IsReadOnlyFromTextThatIsJson) {
    // The root and "Data" are two levels already.
    const QByteArray deepest = QByteArray(kDeepestJsonNesting - 2, '[') + QByteArray(kDeepestJsonNesting - 2, ']');
    const std::pair<const char*, QByteArray> documents[] = {
        {"a byte order mark", "\xEF\xBB\xBF" + SampleText()},
        {"nesting as deep as allowed", SampleText({{R"("Hash")", QByteArray(R"("x":)") + deepest + R"(,"Hash")"}})},
        {"a number beyond 64 bits", SampleText({{R"("Hash")", R"("x":-99999999999999999999,"y":[1e2,5],"Hash")"}})},
    };
    for (const auto& [what, text] : documents) {
        EXPECT_TRUE(ParseDatabase(text)) << what;
    }
    // The first text has one bracket more than the deepest accepted: two levels for the root and
    // "Data", one for the added bracket and kDeepestJsonNesting - 2 inside, one over the limit.
    // The fourth cuts the closing brace off and adds a second "Data", which as the later one
    // counts.
    const std::pair<const char*, QByteArray> refused[] = {
        {"nesting too deep", SampleText({{R"("Hash")", QByteArray(R"("x":[)") + deepest + R"(],"Hash")"}})},
        {"a lone surrogate", SampleText({{R"("name":"tak")", R"("name":"\ud800")"}})},
        {"text after the end", SampleText() + "x"},
        {"a later Data that is none", SampleText().chopped(1) + R"(,"Data":null})"},
        {"nothing", ""},
    };
    for (const auto& [what, text] : refused) {
        EXPECT_FALSE(ParseDatabase(text)) << what;
    }
}

TEST(JsonDocument, ReadsTheSameValueAsTheGeneralParser) {
    // Here the arrays start at the root, so nothing is taken off the limit. The same text inside
    // one more bracket stands among those that are not accepted.
    const QByteArray deepest = QByteArray(kDeepestJsonNesting, '[') + QByteArray(kDeepestJsonNesting, ']');
    const QByteArray documents[] = {
        R"({"References":[{"id":0,"pictogramID":7,"visible":true,"Children":[1,2],"renamed":"","bgColor":1}]})",
        R"({"b":1,"a":2,"b":3})",
        R"({"x":"\u017c\u00f3\u0142w \ud83d\ude00 \"\\\/\n","y":"żółw"})",
        R"([0,-0,-1,18446744073709551615,-9223372036854775808,123456789012345678901234567890,-99999999999999999999])",
        R"([0.0,-0.0,1.5,1e2,1E-2,2.5e+3,1.7976931348623157e308,4.9e-324])",
        R"([true,false,null,{},[],""])",
        "\xEF\xBB\xBF{\"a\":1}",
        " \n\t{\"a\" : [ 1 , 2 ] }\r\n",
        "null",
        "5",
        deepest,
        // None of these is JSON.
        "[" + deepest + "]",
        R"({"a":"\ud800"})",
        R"({"a":1}x)",
        R"({"a":1,})",
        R"({"a":"\x"})",
        "{\"a\":\"\x01\"}",
        "{\"a\":\"\xC3\x28\"}",
        "[1e400]",
        "[01]",
        "",
        "   ",
    };
    for (const QByteArray& document : documents) {
        const std::optional<Json> general = ParseJson(document);
        const std::optional<Json> quick = ReadJson(document);
        // Both readers must agree on refusal too. The ASSERT ends the test on a mismatch, so
        // `quick` holds a value wherever `general` does below.
        ASSERT_EQ(quick.has_value(), general.has_value()) << document.toStdString();
        if (general) {
            EXPECT_EQ(WriteJson(*quick), WriteJson(*general)) << document.toStdString();
        }
    }
}

}  // namespace
}  // namespace ovra::test
