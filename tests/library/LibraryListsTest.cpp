/*
 * Checks that a search through a NameIndex lists the same names as a search that looks at every
 * symbol anew. The index is carried from one search to the next, so the tests reuse a single one
 * and vary what is searched for before and after. They also take a symbol out of the table after
 * the index has seen it.
 */
#include "library/book/LibraryLists.h"
#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LibraryListsTest : public DataBench {
protected:
    void SetUp() override {
        DataBench::SetUp();
        // The names mix upper and lower case with Polish letters, in pairs that differ mainly by
        // case. "Straße" is there because ß becomes two letters in upper case.
        for (const char* name : {"Żółw", "żółty", "ŻÓŁĆ", "łódka", "ŁÓDŹ", "kot", "Kotek", "akt", "Straße"}) {
            AddOwnSymbol(name, sample::kFood);
        }
    }

    /// What the search lists through `index`, and what it lists looking at every name anew.
    [[nodiscard]] std::pair<QStringList, QStringList> Both(library::NameIndex& index, const QString& search,
                                                           const PictogramTable& symbols = Data::Pictograms()) const {
        using library::NameOrder;
        // Both searches use the stored order, so the two lists can be compared place by place.
        return {Names(library::ListedSymbols(symbols, kRootSymbol, false, search, NameOrder::Stored, index)),
                Names(library::ListedSymbols(symbols, kRootSymbol, false, search, NameOrder::Stored))};
    }
};

TEST_F(LibraryListsTest, TheIndexFindsWhatAPlainSearchFindsLetterAfterLetter) {
    // One index serves all the searches. A new one for each would never meet the results of an
    // earlier search.
    library::NameIndex index;
    // Typed on, shortened, changed midway and started anew, so that each search meets a different last one.
    const QStringList searches{"ż",   "żó", "ŻÓŁ",     "żółt",   "ół",   "Ó",  "ŁÓD", "łódk", "x",
                               "",    "K",  "ko",      "kot",    "KOTE", "ot", "t",   "a",    "ak",
                               "akt", "ss", "STRASSE", "straße", "ą",    "j",  "ja"};
    for (const QString& search : searches) {
        const auto [indexed, plain] = Both(index, search);
        EXPECT_EQ(indexed, plain) << search.toStdString();
    }
    // The match may lie inside the name and ignores case, but the order of letters counts: "łódka"
    // has ł before ó and is not found.
    EXPECT_THAT(Both(index, "ÓŁ").first, UnorderedElementsAre("Żółw", "żółty", "ŻÓŁĆ"));
    EXPECT_THAT(Both(index, "ŁÓD").first, UnorderedElementsAre("łódka", "ŁÓDŹ"));
    EXPECT_THAT(Both(index, "kot").first, UnorderedElementsAre("kot", "Kotek"));
    EXPECT_THAT(Both(index, "kotx").first, IsEmpty());
}

TEST_F(LibraryListsTest, ASymbolGoneSinceTheIndexWasBuiltIsLeftOutAlsoWhenASearchNarrowsTheLast) {
    library::NameIndex index;
    // Symbols are removed from this table while the loop walks through the one in Data, so the
    // walk is not disturbed.
    PictogramTable symbols = Data::Pictograms();
    EXPECT_THAT(Both(index, "kot", symbols).first, UnorderedElementsAre("kot", "Kotek"));
    for (const auto& [id, symbol] : Data::Pictograms()) {
        if (symbol->GetName() == "Kotek") {
            symbols.Remove(id);
        }
    }
    // "kote" continues "kot", whose results included "Kotek". That was its one match, so nothing
    // may be left.
    EXPECT_THAT(Both(index, "kote", symbols).first, IsEmpty());
    EXPECT_THAT(Both(index, "kot", symbols).first, ElementsAre("kot"));
}

}  // namespace
}  // namespace ovra::test
