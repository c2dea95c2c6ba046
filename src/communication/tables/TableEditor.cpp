/*
 * Keeps the selected positions of the table on show and leads the user through dialogs to changes
 * that the TableShelf carries out. The dialogs answer later, so their callbacks hold copies of
 * what they need, and most pass through the shelf's WhileShown. Positions shift when entries are
 * removed or moved, so the selection is emptied before such a change.
 */
#include "communication/tables/TableEditor.h"

#include "communication/tables/TableCells.h"
#include "communication/tables/TableLists.h"
#include "communication/tables/recording/PopUpMicrophone.h"
#include "data/Data.h"
#include "framework/text/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/grid/Pickers.h"

namespace ovra {
namespace {

constexpr int kLongestNewPhrase = 200;
// New phrases may have 200 characters, so an edited one can already be longer than this.
// EditSelected then raises the limit: a phrase of 150 gets 150, one of 40 gets 100.
constexpr int kLongestEditedPhrase = 100;

void Refuse(const QString& reason) {
    Information::Create("Uwaga"_pl, reason, {}, InfoType::Warning);
}

}  // namespace

TableEditor::TableEditor(TableShelf& shelf, Microphone& microphone, QObject* parent)
    : QObject(parent), shelf_(shelf), microphone_(microphone) {
    // Positions belong to one table and would point at unrelated entries in the next.
    connect(&shelf, &TableShelf::switched, this, [this] { Select({}); });
    connect(&shelf, &TableShelf::changed, this, &TableEditor::tablesChanged);
}

void TableEditor::Select(const QList<int>& positions) {
    if (std::exchange(selected_, positions) != positions) {
        emit selectionChanged();
    }
}

void TableEditor::OnCheckmarkClick(int position) {
    // removeOne tells whether the position was there, so one call both tests and deselects. A
    // newly selected position goes to the end, which keeps the order of the clicks.
    if (!selected_.removeOne(position)) {
        selected_.append(position);
    }
    emit selectionChanged();
}

// Adds the missing positions after those already selected: with four entries and 2 selected, the
// result is 2, 0, 1, 3. When nothing was missing, the list is unchanged and the selection is
// cleared instead.
void TableEditor::SelectAll() {
    QList<int> all = selected_;
    for (int position = 0; position < shelf_.GetCurrentView().commands.size(); ++position) {
        if (!IsSelected(position)) {
            all.append(position);
        }
    }
    Select(all == selected_ ? QList<int>() : all);
}

void TableEditor::AddNew() {
    InitEntries symbols;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        symbols.append(symbol);
    }
    // No answer counts as an empty list, so symbolsPicked is still emitted although nothing is
    // added.
    const auto add = [this](const std::optional<QList<int>>& ids) { NewElementcallback(ids.value_or(QList<int>())); };
    SymbolPicker::Instance()->Pick({.categories = {{symbols, "Piktogramy"_pl, ColorsController::kPictogramColor}},
                                    .callback = shelf_.WhileShown(add),
                                    .multiselect = true,
                                    .title = "Wybierz piktogram"_pl,
                                    .catalogMode = true,
                                    .addCatalogs = false});
}

void TableEditor::EditSelected() {
    if (selected_.size() != 1) {
        Refuse("Do edycji zaznacz jedną komendę"_pl);
        return;
    }
    const int position = selected_.first();
    // A copy, because the dialogs answer after this method has returned. It also carries the
    // symbol and any recording over to the reworded entry.
    const CommandPictogram entry = shelf_.GetCurrentView().commands[position];
    const auto reword = [this, position, entry](const QString& phrase) {
        CommandPictogram reworded = entry;
        reworded.command = phrase;
        OfferRecording(reworded, [this, position](const CommandPictogram& edited) {
            Select({});
            shelf_.SetEntry(position, edited);
        });
    };
    PopUpText::Create({.title = "Podaj tekst dla komendy:"_pl,
                       .onAccept = shelf_.WhileShown(reword),
                       .text = entry.command,
                       // A phrase that was added longer is not cut short.
                       .characterLimit = std::max(kLongestEditedPhrase, static_cast<int>(entry.command.size()))});
}

void TableEditor::DeleteSelected() {
    if (selected_.isEmpty()) {
        Refuse("Musisz zaznaczyć przynajmniej jedną komendę"_pl);
    } else {
        Delete(selected_);
    }
}

void TableEditor::Delete(const QList<int>& positions) {
    const QString question = TextTranslationModule::GetCounted("Usunąć {0} {0:element|elementy|elementów}?"_pl,
                                                               {QString::number(positions.size())});
    // The positions are captured by value. DeleteSelected passes selected_ itself, and a reference
    // to it would be empty after Select({}), leaving nothing to remove.
    PopUpYesNo::Create(question, {}, shelf_.WhileShown([this, positions] {
        Select({});
        shelf_.RemoveEntries(positions);
    }));
}

void TableEditor::ReplaceSelected() {
    if (!RequireSelectionToMove()) {
        return;
    }
    const auto move = [this](const EntryPtr& target) {
        // TakeSelection runs only for a valid target, so an answer without one leaves the
        // selection as it was.
        if (target && target->GetID() >= 0) {
            shelf_.MoveBefore(TakeSelection(), target->GetID());
        }
    };
    PlacePicker::Instance()->PickEntry({.title = "Wstaw element przed: (wybierz element)"_pl,
                                        .entries = shelf_.Entries(),
                                        .cellTemplate = PCommand(),
                                        .callback = shelf_.WhileShown(move)});
}

void TableEditor::MoveSelectedToTable() {
    if (RequireSelectionToMove()) {
        TableLists::PickOtherTable(shelf_, [this](int id) { shelf_.MoveToTable(TakeSelection(), id); });
    }
}

void TableEditor::ReplaceElements(int first, int second) {
    if (first < 0 || second < 0) {
        return;
    }
    // The selection follows the entries: when 2 and 5 change places, a selected 2 becomes 2 + 5 -
    // 2 = 5. If both are selected, they only trade places in the list. This comes before the swap,
    // so whatever reacts to it finds the selection already matching.
    for (int& position : selected_) {
        if (position == first || position == second) {
            position = first + second - position;
        }
    }
    shelf_.SwapEntries(first, second);
}

bool TableEditor::RequireSelectionToMove() const {
    if (selected_.isEmpty()) {
        Refuse("Do zmiany miejsca zaznacz przynajmniej jedną komendę"_pl);
    }
    return !selected_.isEmpty();
}

// Copies the positions before clearing them. As it is called inside the argument list, the
// selection is already empty when the shelf starts to move entries.
QList<int> TableEditor::TakeSelection() {
    QList<int> positions = selected_;
    Select({});
    return positions;
}

// Several symbols are added at once under their own names, without questions. A single one leads
// on to the dialogs for its phrase and recording.
void TableEditor::NewElementcallback(const QList<int>& symbols) {
    emit symbolsPicked();
    QList<CommandPictogram> entries;
    for (const int symbol : symbols) {
        entries.append({symbol, Data::GetPictogramName(symbol)});
    }
    if (entries.size() > 1) {
        shelf_.AppendEntries(entries);
    } else if (entries.size() == 1) {
        // The symbol is copied into the callback, since the list it comes from need not outlive
        // this call.
        const auto word = [this, symbol = symbols.first()](const QString& phrase) {
            OfferRecording({symbol, phrase}, [this](const CommandPictogram& entry) { shelf_.AppendEntries({entry}); });
        };
        PopUpText::Create({.title = "Podaj wyrażenie do przeczytania"_pl,
                           .placeholder = "Wyrażenie..."_pl,
                           .onAccept = shelf_.WhileShown(word),
                           .text = entries.first().command,
                           .characterLimit = kLongestNewPhrase});
    }
}

// Both answers end in the same callback. An empty path means that no recording was made, so an
// entry being edited keeps the one it had, and a new entry stays without. The callback gets its
// own WhileShown because these dialogs open after the phrase dialog has been answered.
void TableEditor::OfferRecording(const CommandPictogram& entry, const EntryMethod& done) {
    const StringMethod finish = shelf_.WhileShown([entry, done](const QString& path) {
        CommandPictogram recorded = entry;
        if (!path.isEmpty()) {
            recorded.audioPath = path;
        }
        done(recorded);
    });
    PopUpYesNo::Create(
        "Czy chcesz nagrać lektora dla wyrażenia?"_pl, [finish] { finish({}); },
        [this, finish] { PopUpMicrophone::Create(microphone_, "Nagraj dźwięk dla wyrażenia."_pl, finish); });
}

}  // namespace ovra
