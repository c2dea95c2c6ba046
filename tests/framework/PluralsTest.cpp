/*
 * Checks that FillCounted puts values into a pattern and picks the noun form that the language
 * demands for the count. The first test runs a table of languages over fixed counts; the second
 * covers values that are odd, missing or very large.
 */
#include <array>

#include <gmock/gmock.h>

#include "framework/text/Plurals.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

struct Counted {
    const char* language;
    const char* pattern;
    /// For 0, 1, 2, 4, 5, 12, 21, 22, 25 and 112.
    std::array<const char*, 10> nouns;
};

// The order must match the nouns of each row. In Polish 12 and 112 end in 2 without taking its
// form, while 22 takes it; 21 takes the form of 1 in Ukrainian but not in Polish.
constexpr std::array kCounts{0, 1, 2, 4, 5, 12, 21, 22, 25, 112};

// clang-format off
const Counted kLanguages[] = {
    {"Polish", "{0:plik|pliki|plików}",
     {"plików", "plik", "pliki", "pliki", "plików", "plików", "plików", "pliki", "plików", "plików"}},
    {"English", "{0:file|files}",
     {"files", "file", "files", "files", "files", "files", "files", "files", "files", "files"}},
    {"German", "{0:Datei|Dateien}",
     {"Dateien", "Datei", "Dateien", "Dateien", "Dateien", "Dateien", "Dateien", "Dateien", "Dateien", "Dateien"}},
    {"French", "{0:fichier|fichiers}",
     {"fichier", "fichier", "fichiers", "fichiers", "fichiers", "fichiers", "fichiers", "fichiers", "fichiers",
      "fichiers"}},
    {"Macedonian", "{0:секунда|секунди}",
     {"секунди", "секунда", "секунди", "секунди", "секунди", "секунди", "секунда", "секунди", "секунди", "секунди"}},
    {"Czech", "{0:soubor|soubory|souborů}",
     {"souborů", "soubor", "soubory", "soubory", "souborů", "souborů", "souborů", "souborů", "souborů", "souborů"}},
    {"Portuguese", "{0:ficheiro|ficheiros}",
     {"ficheiros", "ficheiro", "ficheiros", "ficheiros", "ficheiros", "ficheiros", "ficheiros", "ficheiros",
      "ficheiros", "ficheiros"}},
    {"Ukrainian", "{0:файл|файли|файлів}",
     {"файлів", "файл", "файли", "файли", "файлів", "файлів", "файл", "файли", "файлів", "файлів"}},
};
// clang-format on

TEST(PluralsTest, EachLanguageGivesTheNounItsFormForTheCount) {
    for (const Counted& language : kLanguages) {
        SCOPED_TRACE(language.language);
        for (size_t i = 0; i < kCounts.size(); ++i) {
            const QString count = QString::number(kCounts[i]);
            EXPECT_EQ(FillCounted(QString("{0} ") + language.pattern, {count}, language.language),
                      count + ' ' + QString(language.nouns[i]))
                << kCounts[i];
        }
    }
}

TEST(PluralsTest, TheBlockFollowsItsOwnValueAndOddInputTakesTheLastForm) {
    const QString pattern = "{0}/{1} {1:plik|pliki|plików}";
    EXPECT_EQ(FillCounted(pattern, {"1", "2"}, "Polish"), "1/2 pliki");
    EXPECT_EQ(FillCounted(pattern, {"2", "1"}, "polish"), "2/1 plik");
    EXPECT_EQ(FillCounted(pattern, {"1", "-22"}, "Polish"), "1/-22 pliki");
    // Text that is not a whole number takes the last form, and so does a value that is not given.
    EXPECT_EQ(FillCounted(pattern, {"1", "3,5"}, "Polish"), "1/3,5 plików");
    EXPECT_EQ(FillCounted(pattern, {"1"}, "Polish"), "1/ plików");
    // An unlisted language is treated as having two forms, the first of them for 1.
    EXPECT_EQ(FillCounted("{0} {0:file|files}", {"1"}, "Swedish"), "1 file");
    EXPECT_EQ(PluralFormCount("Swedish"), 2);
    EXPECT_EQ(FillCounted("{0} {0:Sekunde}", {"5"}, "German"), "5 Sekunde");
    EXPECT_EQ(FillCounted("{0} {1}", {"a", "b"}, "German"), "a b");
    // Polish keeps the singular for 1 alone, so 1001 has the last form; in 1022 the ending 22 asks
    // for the middle one.
    EXPECT_EQ(FillCounted(pattern, {"1", "1001"}, "Polish"), "1/1001 plików");
    EXPECT_EQ(FillCounted(pattern, {"1", "1022"}, "Polish"), "1/1022 pliki");
    // The smallest 64-bit number has no positive counterpart in its type, so dropping the sign
    // needs care. It ends in 08 and takes the last form.
    EXPECT_EQ(FillCounted(pattern, {"1", "-9223372036854775808"}, "Polish"), "1/-9223372036854775808 plików");
    // ChooseForms settles the noun and leaves {0} to be filled later.
    EXPECT_EQ(ChooseForms("{0} {0:Datei|Dateien}", {"2"}, "German"), "{0} Dateien");
}

}  // namespace
}  // namespace ovra::test
