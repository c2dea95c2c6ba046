/*
 * Offers three ways to a word: typing it, picking it from the current book, or matching a whole
 * phrase against the symbols. Each first opens a dialog, and its callback passes the result to
 * `SentenceController::AddToBar`.
 */
#include "communication/board/WordInput.h"

#include <QCollator>

#include "communication/sentence/SentenceController.h"
#include "data/Data.h"
#include "settings/language/Lang.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/grid/Pickers.h"

namespace ovra {
namespace {

constexpr int kLongestWord = 200;
constexpr int kLongestPhrase = 100;

void AddSymbol(int id) {
    if (const PictogramPtr symbol = Data::GetPictogram(id)) {
        SentenceController::Instance()->AddToBar(symbol);
    }
}

/// Each symbol that the book has outside a folder's role, once, sorted by name.
InitEntries WordsOf(const DataReferenceTree& book) {
    QSet<int> seen;
    InitEntries words;
    for (const auto& [id, reference] : book.References()) {
        const PictogramPtr symbol = reference->GetPictogram();
        // A symbol may sit on several tiles, so it is the symbol's id that is remembered, not the
        // reference's. One that is a folder in one place and a plain tile in another is still
        // listed, for the plain tile.
        if (symbol && reference->Children.isEmpty() && !seen.contains(symbol->id)) {
            seen.insert(symbol->id);
            words.append(symbol);
        }
    }
    const QCollator alphabet(QLocale(Lang::GetFromOldDictionary("langCode")));
    // The collator follows the language's alphabet: in Polish "ć" comes between "c" and "d", while
    // a comparison by character code would put it after "z".
    std::ranges::stable_sort(words, alphabet, &IInitData::GetName);
    return words;
}

}  // namespace

void WordInput::AddVirtualElement() {
    const auto add = [](const QString& text) {
        // Made for the sentence alone; nothing here puts it into the book.
        const auto word = std::make_shared<PictogramReference>(0, kRootSymbol, nullptr);
        word->Rename(text);
        SentenceController::Instance()->AddToBar(word, true);
    };
    PopUpText::Create({.title = "Podaj treść..."_pl,
                       .placeholder = "Podaj treść..."_pl,
                       .onAccept = add,
                       .characterLimit = kLongestWord});
}

void WordInput::Search() {
    // The board comes back whatever the picker returns. With no value or an empty list nothing is
    // added, and of several ids only the first is used.
    const auto comeBack = [this](const std::optional<QList<int>>& ids) {
        board_.Enable();
        if (ids && !ids->isEmpty()) {
            AddSymbol(ids->first());
        }
    };
    SymbolPicker::Instance()->Pick(
        {.categories = {{WordsOf(*Data::GetCurrentView()), "Piktogramy"_pl, ColorsController::kPictogramColor}},
         .callback = comeBack,
         .title = "Wybierz piktogram"_pl});
    board_.Disable();
}

void WordInput::SentenceMaker() {
    PopUpText::Create({.title = "Przekształć tekst na piktogramy"_pl,
                       .placeholder = "Wyrażenie..."_pl,
                       .onAccept = [this](const QString& phrase) { AddMatches(phrase); },
                       .characterLimit = kLongestPhrase});
}

void WordInput::AddMatches(const QString& phrase) const {
    // Doubled spaces leave empty pieces in the split phrase, which the matcher drops as too short.
    const QList<SymbolMatcher::Candidates> words = matcher_.SentenceMakerModuleInitialize(phrase.split(' '));
    if (words.isEmpty()) {
        Information::Create("Informacja"_pl, "Nie znaleziono pasujących symboli."_pl);
    }
    for (const SymbolMatcher::Candidates& candidates : words) {
        if (!candidates.isEmpty()) {
            // On a tie the first candidate wins, which is the earlier one in the database: levels
            // of 75, 100 and 100 give the second.
            AddSymbol(std::ranges::max_element(candidates, {}, &PictogramCompareResult::compareLevel)->ID);
        }
    }
}

}  // namespace ovra
