/*
 * Checks that the shipped table of translations is complete and well formed, that every text the
 * sources use has a row in it, and that lookups follow the chosen language. Some tests work on the
 * table itself, with regular expressions for placeholders, counted forms and tags; others scan the
 * source tree for string literals and look each one up. The rest go through the running settings
 * and restart the scene to see which language files are copied again and which language is kept.
 * Polish is the first column and serves as the key of a row.
 */
#include <QRegularExpression>

#include "framework/text/Plurals.h"
#include "framework/text/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "settings/language/Language.h"
#include "support/platform/ProjectFiles.h"
#include "support/settings/SettingsBench.h"

namespace ovra::test {
namespace {

using testing::IsEmpty;

// Collects the first group of each match, so a pattern passed in needs at least one capturing
// group and should make any other group non-capturing.
QStringList Captures(const QString& pattern, const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text)) {
        found.append(match.captured(1));
    }
    return found;
}

/// The string literals in the sources that stand between `before` and `after`; adjacent ones are joined.
QStringList LiteralsInSources(const QString& before, const QString& after) {
    const QString literal = R"re("(?:[^"\\\n]|\\.)*")re";
    QStringList texts;
    IO::ForeachFile(SourcePath("src"), [&](const QFileInfo& file) {
        // Lines that hold only a comment are removed first, so text quoted in a comment isn't
        // taken for text of the app.
        const QString code =
            QString::fromUtf8(ReadFile(file.filePath())).remove(QRegularExpression(R"((?m)^\s*//.*$)"));
        for (const QString& run : Captures(before + "((?:" + literal + R"(\s*)*)" + literal + ")" + after, code)) {
            // The pieces of one run are joined as the compiler would join them, so "ab" "cd" gives
            // abcd. Escaped line breaks and quotes are then turned into the characters they stand
            // for, to match the table.
            texts.append(
                Captures(R"re("((?:[^"\\]|\\.)*)")re", run).join("").replace("\\n", "\n").replace("\\\"", "\""));
        }
    });
    return texts;
}

using TranslationsTest = SettingsBench;

TEST_F(TranslationsTest, EveryRowIsWholeAndKeepsItsPlaceholders) {
    // A counted block such as {0:file|files} isn't matched, because the brace has to close right
    // after the digit. Its number of forms differs between languages and is checked elsewhere.
    const auto placeholders = [](const QString& text) { return Captures(R"((\{\d\}|</?[bi]>))", text); };
    QSet<QString> seen;
    for (const QStringList& row : TextTranslationModule::ShippedRows()) {
        SCOPED_TRACE(row.first().toStdString());
        EXPECT_EQ(row.size(), TextTranslationModule::kLanguages.size());
        // Lookups ignore case, so two rows that differ only in case would share one key.
        EXPECT_FALSE(seen.contains(row.first().toLower())) << "has two rows";
        seen.insert(row.first().toLower());
        for (const QString& cell : row) {
            EXPECT_FALSE(cell.trimmed().isEmpty());
            // The order is free, as another language may place its words differently, but each
            // placeholder must occur as often as in the Polish text.
            EXPECT_THAT(placeholders(cell), testing::UnorderedElementsAreArray(placeholders(row.first())));
        }
    }
}

/// What is wrong with a cell in its language, or nothing: counted nouns with the wrong number of forms or no number
/// to agree with, tags that do not close in order, and words of a Cyrillic language with Latin letters in them.
QStringList Faults(const QString& cell, const QString& language) {
    QStringList faults;
    // For {0:plik|pliki|plików} the first group is 0 and the second holds the forms. Split at the
    // bars they are three, the number that Polish needs.
    for (const QRegularExpressionMatch& block : QRegularExpression(R"(\{(\d):([^{}]*)\})").globalMatch(cell)) {
        if (block.captured(2).split(u'|').size() != PluralFormCount(language)) {
            faults.append("forms: " + block.captured());
        }
        if (!cell.contains('{' + block.captured(1) + '}')) {
            faults.append("no number for " + block.captured());
        }
    }
    // Tags still open are kept as a stack, and a closing tag has to match the last one. In
    // "<b><i>{0}</b></i>" the </b> meets i and the </i> meets b, which gives two faults and leaves
    // nothing open.
    QStringList open;
    for (const QString& tag : Captures(R"(<(/?[a-z]+)>)", cell)) {
        if (!tag.startsWith(u'/')) {
            open.append(tag);
        } else if (open.isEmpty() || open.takeLast() != tag.sliced(1)) {
            faults.append("closes " + tag);
        }
    }
    if (!open.isEmpty()) {
        faults.append("leaves open " + open.join(' '));
    }
    if (language == "Macedonian" || language == "Ukrainian") {
        for (const QString& word : Captures(R"((\p{L}+))", cell)) {
            const auto latin = [](QChar letter) { return letter.script() == QChar::Script_Latin; };
            const auto cyrillic = [](QChar letter) { return letter.script() == QChar::Script_Cyrillic; };
            // Only a mixture within one word is a fault. A word wholly in Latin letters, such as a
            // name, may stand in a Cyrillic text.
            if (std::any_of(word.begin(), word.end(), latin) && std::any_of(word.begin(), word.end(), cyrillic)) {
                faults.append("mixed letters: " + word);
            }
        }
    }
    return faults;
}

TEST(TranslationCells, FaultsOfCountsTagsAndLettersAreFound) {
    EXPECT_THAT(Faults("{0} {0:plik|pliki|plików}, <b>{1}</b>", "Polish"), IsEmpty());
    EXPECT_THAT(Faults("{0} {0:file|files}", "English"), IsEmpty());
    EXPECT_THAT(Faults("{0} {0:plik|plików}", "Polish"), testing::ElementsAre("forms: {0:plik|plików}"));
    EXPECT_THAT(Faults("{1} {0:file|files}", "English"), testing::ElementsAre("no number for {0:file|files}"));
    EXPECT_THAT(Faults("<i>{0}<i>", "French"), testing::ElementsAre("leaves open i i"));
    EXPECT_THAT(Faults("<b><i>{0}</b></i>", "French"), testing::SizeIs(2));
    // The è in the first word is the Latin letter, which looks the same as its Cyrillic
    // counterpart on screen.
    EXPECT_THAT(Faults("Сè уште Ovra", "Macedonian"), testing::ElementsAre("mixed letters: Сè"));
    EXPECT_THAT(Faults("Сè", "French"), IsEmpty());
}

TEST(CountedTexts, TakeTheFormsOfTheLanguageThatTheTextIsShownIn) {
    const QString files = "Usunięto {0} {0:plik|pliki|plików}";
    const QString minutes = "{0:minęła|minęły|minęło} {0} {0:minuta|minuty|minut}";
    TextTranslationModule module({
        {files, "Deleted {0} {0:file|files}", "{0} {0:Datei|Dateien} gelöscht", "{0} {0:fichier|fichiers} supprimés",
         "{0} {0:датотека|датотеки}", "{0} {0:soubor|soubory|souborů}", "{0} {0:ficheiro|ficheiros}"},
        {minutes, "{0} {0:minute|minutes} {0:has|have} passed", "{0} {0:Minute|Minuten}", "{0} {0:minute|minutes}",
         "{0} {0:минута|минути}", "{0:uplynula|uplynuly|uplynulo} {0} {0:minuta|minuty|minut}",
         "{0} {0:minuto|minutos}", "{0:минула|минули|минуло} {0} {0:хвилина|хвилини|хвилин}"},
    });
    EXPECT_EQ(TextTranslationModule::GetCounted(files, {"5"}), "Usunięto 5 plików") << "before a language is chosen";

    TextTranslationModule::ChangeLanguage("English");
    // The whole key is raised to capitals, forms included, and must still find its row.
    EXPECT_EQ(TextTranslationModule::GetCounted(files.toUpper(), {"1"}), "Deleted 1 file");
    EXPECT_EQ(TextTranslationModule::GetCounted("Dodano {0} {0:plik|pliki|plików}", {"5"}), "Dodano 5 plików")
        << "a text that the table lacks keeps its Polish forms";

    TextTranslationModule::ChangeLanguage("Ukrainian");
    EXPECT_EQ(TextTranslationModule::GetCounted(minutes, {"21"}), "Минула 21 хвилина");
    EXPECT_EQ(TextTranslationModule::GetCounted(files, {"21"}), "_Usunięto 21 plików")
        << "the Polish text that stands in for a missing cell";

    TextTranslationModule::ChangeLanguage("Czech");
    EXPECT_EQ(TextTranslationModule::GetCounted(minutes, {"3"}), "Uplynuly 3 minuty");
}

TEST_F(TranslationsTest, EveryCellIsWellFormedInItsLanguage) {
    for (const QStringList& row : TextTranslationModule::ShippedRows()) {
        SCOPED_TRACE(row.first().toStdString());
        for (qsizetype column = 0; column < row.size(); ++column) {
            EXPECT_THAT(Faults(row[column], TextTranslationModule::kLanguages.value(column)), IsEmpty());
        }
    }
}

TEST_F(TranslationsTest, TheTableGivesEveryShippedTextInEveryLanguageAsItsRowHasIt) {
    const QStringList& languages = TextTranslationModule::kLanguages;
    int multiline = 0;
    for (const QStringList& row : TextTranslationModule::ShippedRows()) {
        SCOPED_TRACE(row.first().toStdString());
        // Counts the keys with a line break, so that the check after the loop fails if none was
        // ever looked up.
        multiline += row.first().contains(u'\n');
        // The key goes in as capitals and the cell is expected with its first letter raised, so
        // this covers both the search without case and the form in which texts are returned.
        for (qsizetype column = 0; column < languages.size(); ++column) {
            EXPECT_EQ(TextTranslationModule::GetWordInLanguage(row.first().toUpper(), languages[column]),
                      FirstUpper(row.value(column)));
        }
        EXPECT_TRUE(TextTranslationModule::HasWord(row.first()));
    }
    EXPECT_GT(multiline, 0) << "no row with a line break was checked";
    EXPECT_FALSE(TextTranslationModule::HasWord("Nie ma takiego tekstu"));
}

TEST_F(TranslationsTest, EveryTextOfTheAppHasARow) {
    QMap<QString, QString> keys = Language::FromFile(Profile::DataPath("Languages/Polish")).value().GetAll();
    // These two entries describe the language file itself and are not texts to translate.
    keys.remove("langCode");
    keys.remove("_DataLangID");
    QStringList texts =
        LiteralsInSources("(?<!operator)", "_pl") + LiteralsInSources(R"(Texts\.(?:tr|counted)\()", "") + keys.values();
    // If the patterns stopped matching the sources, the list would hold just the values of the
    // language file and the test would pass without checking any code. This stops it.
    ASSERT_GT(texts.size(), keys.size());
    texts.removeIf(TextTranslationModule::HasWord);
    EXPECT_THAT(texts, IsEmpty());

    // Only a literal directly followed by a comma or a closing bracket is taken, so a key that is
    // put together at run time is not covered here.
    QStringList usedKeys = LiteralsInSources(R"(Lang::Get\()", "[,)]");
    usedKeys.removeIf([&](const QString& key) { return keys.contains(key); });
    EXPECT_THAT(usedKeys, IsEmpty());
}

TEST_F(TranslationsTest, KeysAndTextsFollowTheChosenLanguage) {
    EXPECT_EQ(TextTranslationModule::GetWord("TAK"), "Tak");
    Choose("language", "Ukrainian");

    EXPECT_EQ(Lang::Get("attention", Lang::CaseType::UPPERCASE), "УВАГА");
    // A language given in the call wins over the chosen one.
    EXPECT_EQ(Lang::Get("attention", Lang::CaseType::lowercase, "German"), "achtung");
    EXPECT_EQ(Lang::Get("no such key"), "no such key");
    // A language that the table doesn't know gets the English cell.
    EXPECT_EQ(TextTranslationModule::GetWordInLanguage("tak", "Swedish"), "Yes");
    Restart();
    EXPECT_EQ(Lang::GetFromOldDictionary("_DataLangID"), "8");
    EXPECT_EQ(Lang::GetAvailableLanguages(), TextTranslationModule::kLanguages);
}

TEST_F(TranslationsTest, ABadChoiceOrADamagedLanguageFileDoesNotBreakTheStart) {
    Choose("language", "Czech");
    // The damaged file is not the one of the chosen language, so the start has to go on and Czech
    // texts must still be found.
    WriteFile(Profile::DataPath("Languages/Polish"), "{\"warning\": 3");
    Restart();
    EXPECT_EQ(Lang::Get("warning"), "Varování");

    // A stored language that doesn't exist is replaced by English, and the preference is corrected
    // along with it.
    Preferences::SetString("Lang", "Klingon");
    Restart();
    EXPECT_EQ(Preferences::GetString("Lang"), "English");
}

TEST(Utf8Codes, BecomeTheirPolishLettersAndNothingElseChanges) {
    // Codes may follow each other without a gap, as at the start of this text. The last one stands
    // for no Polish letter and stays as it is.
    EXPECT_EQ(
        ConvertToUTF8("u017bu00f3u0142w u0104u0106u0118u0141u0143u00d3u015au0179 u0105u0107u0119u0144u015bu017a u0041"),
        "Żółw ĄĆĘŁŃÓŚŹ ąćęńśź u0041");
}

TEST(LanguageFile, AKeyMovesOnlyFromOneThatExistsToOneThatIsFree) {
    LogWatcher log;
    Language language;
    language.Set("a", "A");
    language.Set("b", "B");
    EXPECT_EQ(language.ChangeKey("x", "b"), Language::KeyChange::NoOldKey);
    EXPECT_EQ(language.ChangeKey("a", "b"), Language::KeyChange::NewKeyTaken);
    // The refused move must not have written over the value of the key that was taken.
    EXPECT_EQ(language.Get("b"), "B");
    EXPECT_EQ(language.ChangeKey("a", "c"), Language::KeyChange::Done);
    EXPECT_EQ(language.Get("c"), "A");
    // A key that isn't there is returned as its own text, which shows that the old name is free
    // after the move.
    EXPECT_EQ(language.Get("a"), "a");
    language.RemoveSentence("a");
    EXPECT_THAT(log.Take(LogType::Error),
                testing::ElementsAre("x key no exist in dictionary!", "Key b already exist in dictionary!"));
    EXPECT_THAT(log.Take(LogType::Warning), testing::ElementsAre("No key a in this dictionary"));
}

TEST_F(TranslationsTest, EveryLanguageFileHasTheKeysThatTheOthersAreAskedFor) {
    EXPECT_TRUE(Lang::HasKey("langCode"));
    // `Check` answers true when something is missing, the opposite sense of `HasKey`.
    EXPECT_FALSE(Lang::Check({"langCode", "_DataLangID"}));
    EXPECT_FALSE(Lang::HasKey("no such key"));
    EXPECT_TRUE(Lang::Check({"no such key"}));
    EXPECT_EQ(log.Take(LogType::Warning).size(), 8);
    const QStringList errors = log.Take(LogType::Error);
    // The missing key gives a single error that covers the dictionaries together, while the
    // warnings come one by one.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith("There is no no such key in dictionaries: ")) << errors.first().toStdString();
}

TEST_F(TranslationsTest, TheLanguageFilesAreCopiedAgainWhenTheyAreOlderOrGone) {
    const QString english = Profile::DataPath("Languages/English");
    // The code "xx" is a mark: it stays as long as the changed file does, and "en" shows that the
    // shipped file was copied over it.
    const auto change = [&] { WriteFile(english, R"({"langCode": "xx", "_DataLangID": "2"})"); };
    const auto code = [] { return Lang::GetFromOldDictionary("langCode", Lang::CaseType::original, "English"); };

    change();
    Restart();
    EXPECT_EQ(code(), "xx");

    QFile::remove(Profile::DataPath("Languages/German"));
    Restart();
    // Only the German file was removed, yet the English mark is gone too, so one missing file has
    // all of them copied.
    EXPECT_EQ(code(), "en");

    change();
    // One version behind is enough for a new copy, but the chosen language is kept.
    Preferences::SetInt("LangVersion", Lang::kVersion - 1);
    Restart();
    EXPECT_EQ(code(), "en");
    EXPECT_EQ(Preferences::GetString("Lang"), "Polish");

    // Up to that version the languages had other names, so the choice is made anew.
    Preferences::SetInt("LangVersion", 83);
    Choose("language", "Czech");
    Restart();
    EXPECT_NE(Lang::GetCurrentLanguage(), "Czech");
    // The start also stores the current version. The first restart in this test showed that files
    // of that version are left alone.
    EXPECT_EQ(Preferences::GetInt("LangVersion"), Lang::kVersion);
}

}  // namespace
}  // namespace ovra::test
