/*
 * Builds tiny vocabularies in a temporary folder and checks the message of the error that each
 * flaw raises, then reads the real content and checks its shape and grammar. The build cases
 * differ from a correct source in one row or one folder line. The tests on real content share a
 * fixture that reads every word into a hash by id, and its helpers walk that hash by Polish name
 * or from a word up through its parents.
 */
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "service/vocabulary/Document.h"
#include "support/platform/ProjectFiles.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

using namespace vocabulary;
using testing::ElementsAre;

// Gives a full line of the word table from its first four cells. The Polish name is the first of
// the language cells, so an empty `polish` leaves just that cell blank.
QByteArray Row(const QByteArray& start, const QByteArray& polish = "x") {
    return start + '\t' + polish + "\tx\tx\tx\tx\tx\tx\tx\n";
}

TEST(VocabularyBuildTest, SaysWhatIsWrongAndWhere) {
    struct Case {
        QByteArray word;
        QByteArray folders;
        const char* message;
    };
    for (const auto& [word, folders, message] : {
             Case{Row("0\tcat\tnoun\tdot"), "root\tcat", "a.tsv:3: duplicate id"},
             Case{Row("1\tcat\tnoun\tdot"), "root\tcat\ncat\troot", "cycle"},
             Case{Row("1\tcat\tnoun\tdot", ""), "root\tcat", "a.tsv:3: the name in pl is missing"},
             Case{Row("1\tcat\tnoun\tabsent"), "root\tcat", "a.tsv:3: the picture \"absent\" is missing"},
             Case{Row("1\tcat\tverb\tdot", "pić [a, b, c]"), "root\tcat", "does not fit the type verb"},
             Case{Row("1\tcat\tnoun\tdot"), "root\tdog", "folders.tsv:2: there is no word dog"},
             Case{Row("1\tcat\tnoun\tdot"), "", "no folder leads to this word"},
         }) {
        const QTemporaryDir folder;
        WriteFile(folder.filePath("words/a.tsv"), "id\tkey\ttype\tpicture\t" + kLanguages.join(u'\t').toUtf8() + '\n' +
                                                      Row("0\troot\tother\tdot") + word);
        WriteFile(folder.filePath("folders.tsv"), "folder\tmembers\n" + folders);
        WriteFile(folder.filePath("suggestions.tsv"), "after\toffer\n");
        WriteFile(folder.filePath("drawings/dot.svg"), "<svg/>");

        EXPECT_THAT([&] { BuildVocabulary(folder.path(), {}, folder.filePath("out")); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)));
    }
}

class ShippedVocabularyTest : public testing::Test {
protected:
    ShippedVocabularyTest() {
        for (const Word& word : ReadVocabulary(SourcePath("content/vocabulary"))) {
            words.insert(word.id, word);
        }
    }

    // Throws when no word has the name, so a word taken out of the content fails the test with its
    // name instead of reading past the end.
    Word Named(const QString& polish) const {
        const auto found =
            std::ranges::find_if(words, [&](const Word& word) { return word.wordings[0].name == polish; });
        return found != words.end() ? *found : throw std::runtime_error("No word " + polish.toStdString());
    }

    // A word without parents is 0 taps away, any other one more than its nearest parent: with
    // parents at 1 and 3 taps the answer is 2. The recursion ends only because the parents form no
    // cycle.
    int TapsTo(const Word& word) const {
        int fewest = word.parents.isEmpty() ? 0 : std::numeric_limits<int>::max();
        for (const int parent : word.parents) {
            fewest = std::min(fewest, TapsTo(words[parent]) + 1);
        }
        return fewest;
    }

    QHash<int, Word> words;
};

TEST_F(ShippedVocabularyTest, HasTheShapeThatTheBoardsRelyOn) {
    EXPECT_THAT(words[0].children, ElementsAre(1071, 1072, 1073, 1074, 26, 41, 2, 64));
    for (const Word& word : std::as_const(words)) {
        EXPECT_LE(word.children.size(), 42) << word.place.toStdString();
    }
    for (const char* core : {"ona", "chcieć", "pić", "mały", "gdzie", "dziękuję", "dzisiaj", "boli"}) {
        EXPECT_LE(TapsTo(Named(core)), 3) << core;
    }
}

TEST_F(ShippedVocabularyTest, WordsAgreeThroughTheirClasses) {
    // Noun classes count from 1 and the verb forms from 0, hence the subtraction. The subject must
    // have a class in that language, as the optional is read unchecked.
    const auto verb = [&](const char* subject, const char* action, int language) {
        return Named(action).wordings[language].verbForms[*Named(subject).wordings[language].nounClass - 1];
    };
    EXPECT_EQ(verb("ja", "chcieć", 0), "chcę");
    EXPECT_EQ(verb("ona", "pić", 0), "pije");
    EXPECT_EQ(verb("ona", "chcieć", 1), "wants");
    EXPECT_EQ(verb("ja", "być", 7), "") << "a form written as a dash is not said";
    EXPECT_EQ(Named("woda").wordings[0].nounClass, 4);
    EXPECT_EQ(Named("mały").wordings[0].adjectiveForms[1], "mała");
}

}  // namespace
}  // namespace ovra::test
