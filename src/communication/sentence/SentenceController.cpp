/*
 * Builds the user's sentence word by word and has it spoken, stored as a favourite or followed by
 * suggestions. Edits go through the model and then emit changed, on which the displayed text and
 * the speaking state are worked out anew. The text is not stored but inflected from the words at
 * each request, so it follows the current language. Removing and clearing also renew the
 * suggestions, whereas adding leaves them to the caller. The text read last is kept, to tell
 * whether the voice is saying this sentence or another.
 */
#include "communication/sentence/SentenceController.h"

#include "communication/sentence/Favourites.h"
#include "communication/sentence/Inflection.h"
#include "communication/sentence/SuggestionsController.h"
#include "communication/speech/SpeakerController.h"
#include "data/Data.h"
#include "settings/Config_OVRA.h"
#include "settings/Settings.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"

namespace ovra {
namespace {

// A plain symbol is no PictogramReference, so the cast gives null and it does not count as typed.
bool IsTyped(const IPictogramElement& entry) {
    const auto* reference = dynamic_cast<const PictogramReference*>(&entry);
    return reference && !reference->GetMyDRT();
}

}  // namespace

void SentenceController::OnAppStart() {
    connect(Data::Instance(), &Data::languageChanged, this, &SentenceController::changed);
    connect(SpeakerController::Instance(), &SpeakerController::readingChanged, this,
            &SentenceController::speakingChanged);
    // A changed bar holds another sentence than the one being said, which its button then reads instead of stopping.
    connect(this, &SentenceController::changed, this, &SentenceController::speakingChanged);
    Settings::AddChangedEventListener(
        this, [this] { emit bigReadButtonChanged(); }, "bigReadBtn");
}

void SentenceController::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) {
        emit shownChanged();
    }
}

void SentenceController::AddToBar(WordEntry entry, bool allowDuplicates) {
    if (!entry || !visible_) {
        return;
    }
    // Compared with the latest addition alone: with repeats blocked, A, A keeps one word, while A,
    // B, A keeps all three.
    const Identity identity{entry->IsPictogram(), entry->GetID(), entry->GetPictogramID()};
    const bool blocksRepeats = Settings::GetVariantsObjCurrentID("block_multiadding") == 1;
    if (blocksRepeats && !allowDuplicates && identity == lastAddedPictogram_) {
        return;
    }
    lastAddedPictogram_ = identity;
    // Has to be worked out before the next statement moves entry away.
    const bool typed = IsTyped(*entry);
    model_.Append({.entry = std::move(entry), .elementFromKeyboard = typed});
    emit changed();
    emit wordAdded();
}

void SentenceController::Replace(int target, int moved) {
    if (model_.Has(target) && model_.Has(moved)) {
        model_.Move(moved, target);
        emit changed();
    }
}

void SentenceController::Remove(int place) {
    if (!model_.Has(place)) {
        return;
    }
    // Checked before the removal, which shifts the last place: of three words the last is at 2,
    // and afterwards LastPlace() is 1. Forgetting the identity lets the user add the word just
    // removed again, even with repeats blocked.
    if (place == LastPlace()) {
        lastAddedPictogram_.reset();
    }
    model_.Remove(place);
    // Runs after the removal, so that it sees the word which is now last.
    SuggestAfterLastWord();
    emit changed();
}

void SentenceController::Clear() {
    lastAddedPictogram_.reset();
    model_.Clear();
    SuggestAfterLastWord();
    emit changed();
}

QString SentenceController::GetSentence() const {
    return SentenceText(Inflect(Content()));
}

void SentenceController::Read() {
    if (IsSpeaking()) {
        SpeakerController::Silencio();
        return;
    }
    if (IsEmpty()) {
        return;
    }
    Json words = Json::array();
    for (const SentenceWord& word : Content()) {
        // Passes on the plain name of each word, not the inflected form that is spoken.
        words.push_back({{"pID", word.entry->GetID()}, {"name", word.entry->GetName()}});
    }
    emit sentenceRead(words);
    // Stored before the speech starts, so that IsSpeaking already knows the text when
    // readingChanged makes the button ask.
    spoken_ = GetSentence();
    SpeakerController::Read(spoken_, false);
}

bool SentenceController::IsSpeaking() const {
    // The cheap test comes first and spares the inflection while nothing has been read yet. A
    // change of language that alters the forms also ends the match, as the text then differs.
    return !spoken_.isEmpty() && spoken_ == GetSentence() && SpeakerController::IsReading(spoken_);
}

void SentenceController::ReadWord(int place) const {
    if (model_.Has(place)) {
        SpeakerController::Read(Content()[place].entry->GetName(), false);
    }
}

void SentenceController::AddToFavourites() const {
    // A favourite holds symbols only, so typed words stay out of it.
    Favourites::Sentence candidate;
    for (const SentenceWord& word : Content()) {
        if (!word.elementFromKeyboard) {
            candidate.append(word.entry->GetPictogramID());
        }
    }

    // A reference to the shared list itself, so the append below is visible elsewhere at once and
    // has to be taken back if saving fails.
    QList<Favourites::Sentence>& favourites = Favourites::Instance()->favourites;
    // Also true for a sentence made up of typed words alone.
    if (candidate.isEmpty()) {
        Information::Create(Lang::Get("alert_warning"), Lang::Get("no_data_favourites"));
    } else if (favourites.contains(candidate)) {
        Information::Create(Lang::Get("information"), "Podane wyrażenie już istnieje w bazie ulubionych."_pl);
    } else {
        favourites.append(candidate);
        if (Favourites::SaveFavourites()) {
            Information::Create(Lang::Get("information"), "Dodano do ulubionych!"_pl);
        } else {
            // The user has been told of the failure, and may try again.
            favourites.removeLast();
        }
    }
}

bool SentenceController::HasBigReadButton() {
    return Config_OVRA::IsBigReadBtnActive();
}

void SentenceController::SuggestAfterLastWord() const {
    SuggestionsController* suggestions = SuggestionsController::Instance();
    // Cleared first because Reload leaves the old suggestions standing while hints are switched
    // off, and is not called at all when the last word has no symbol. The test for an empty
    // sentence keeps last() from being called on an empty list.
    suggestions->Clear();
    if (const PictogramPtr last = IsEmpty() ? nullptr : Data::GetPictogram(Content().last().entry->GetPictogramID())) {
        suggestions->Reload(last->Suggestions);
    }
}

}  // namespace ovra
