/*
 * Turns each favourite into a row of a list dialog and ties the row's buttons to speech, the
 * sentence bar and deletion. Rows are built when the list opens and again after each deletion,
 * always from `Favourites`, so the dialog keeps no state of its own to be matched.
 */
#include "communication/sentence/FavouritesController.h"

#include "communication/sentence/Favourites.h"
#include "communication/sentence/Inflection.h"
#include "communication/sentence/SentenceController.h"
#include "communication/speech/SpeakerController.h"
#include "data/Data.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/ListController.h"
#include "ui/dialogs/PopUpYesNo.h"

namespace ovra {
namespace {

using Favourite = Favourites::Sentence;

// Declared ahead because the calls form a circle: `Rows` uses `RowOf`, whose delete button leads
// to `Delete`, which needs `Rows`.
QList<ListRow> Rows();

void Edit(const Favourite& favourite, ListController& list) {
    for (const int id : favourite) {
        SentenceController::Instance()->AddToBar(Data::GetPictogram(id));
    }
    list.Clear();
}

void Delete(const Favourite& favourite, ListController& list) {
    // The answer comes later, so the favourite is copied, while the list is only referred to and
    // may be gone by then; `WhileAlive` ties the callback to it.
    const auto remove = [favourite, &list] {
        Favourites::RemoveFromFavourites(favourite);
        list.SetRows(Rows());
    };
    PopUpYesNo::Create("Usunąć element?"_pl, {}, WhileAlive(&list, remove));
}

/// Symbols that are gone are passed over. The names stay plain, without grammar.
ListRow RowOf(const Favourite& favourite) {
    QVariantList symbols;
    QStringList names;
    for (const int id : favourite) {
        // Both lists grow together and stay in step: of the ids 4, 9 and 12 with 9 gone, two
        // symbols and two names remain.
        if (const PictogramPtr symbol = Data::GetPictogram(id)) {
            symbols.append(id);
            names.append(symbol->GetName());
        }
    }
    const QString title = names.join(' ');
    const QString textToRead = SentenceText(names);
    // The buttons keep the whole favourite, ids of gone symbols included, because
    // `RemoveFromFavourites` finds it by comparing entire lists.
    return {.title = title,
            .onClick = [textToRead](ListController& /*list*/) { SpeakerController::Read(textToRead, true); },
            .onDelete = [favourite](ListController& list) { Delete(favourite, list); },
            .onEdit = [favourite](ListController& list) { Edit(favourite, list); },
            // It puts the sentence into the bar; the favourite itself is not changed.
            .editIcon = "add",
            .editCaption = "Dodaj do wyrażenia"_pl,
            .content = "Ovra/Communication/sentence/FavouriteHorizontal.qml",
            .contentProperties = {{"symbols", symbols}, {"text", title}}};
}

QList<ListRow> Rows() {
    QList<ListRow> rows;
    for (const Favourite& favourite : Favourites::Instance()->favourites) {
        rows.append(RowOf(favourite));
    }
    return rows;
}

}  // namespace

void FavouritesController::Enable() const {
    // Checked only on opening. A list that loses its last row later has `emptyHint` for that.
    if (Favourites::Instance()->favourites.isEmpty()) {
        Information::Create(Lang::Get("alert_warning"), "Brak ulubionych."_pl);
        return;
    }
    ListController::Create("Ulubione"_pl, Rows(), {.searchEnabled = true, .emptyHint = "Brak ulubionych."_pl});
}

}  // namespace ovra
