/*
 * Adds speech, suggestions, favourites and the sentence to the shell's scene, and offers tests
 * short ways to fill the sentence. `Say` and `Type` go straight to the sentence controller without
 * any taps, while `Show` puts a single QML file on the stage and keeps it in `shown`.
 */
#include "support/communication/SentenceBench.h"

#include "communication/board/BoardSettings.h"
#include "communication/sentence/Favourites.h"
#include "communication/sentence/FavouritesController.h"
#include "communication/sentence/ShareSentence.h"
#include "communication/sentence/SuggestionsController.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "communication/speech/SpeakerController.h"
#include "communication/tileeditor/Controller_PictogramReferenceEditor.h"
#include "framework/scene/StartStep.h"
#include "framework/system/Native.h"

namespace ovra::test {

void SentenceBench::Build(Scene& built) {
    ShellBench::Build(built);
    built.Add<StartStep>(RegisterBoardSettings);
    built.Add<Native>(system.Devices());
    built.Add<SpeakerController>(speech);
    built.Add<SuggestionsController>();
    built.Add<SentenceController>();
    built.Add<Favourites>(Data::GetCustomData());
    built.Add<FavouritesController>();
    built.Add<ShareSentence>();
    built.Add<AdditionalContMW>();
    built.Add<Controller_PictogramReferenceEditor>();
}

void SentenceBench::SetUp() {
    ShellBench::SetUp();
    StepFor(Seconds{1.1});
}

void SentenceBench::TearDown() {
    // The item on show goes before the base takes down what it stands on.
    shown.Reset();
    ShellBench::TearDown();
}

void SentenceBench::Say(const QList<int>& symbols) {
    for (const int id : symbols) {
        Sentence().AddToBar(Data::GetPictogram(id));
    }
}

// A typed word has no symbol of its own, so the reference points to the root symbol and carries
// the word as its new name.
void SentenceBench::Type(const QString& word) {
    const auto reference = std::make_shared<PictogramReference>(0, kRootSymbol, nullptr);
    reference->renamed = word;
    Sentence().AddToBar(reference, true);
}

void SentenceBench::Show(const QString& file, QSizeF size) {
    shown = Stage::Show(Layer::Screen, "Ovra/Communication/" + file + ".qml");
    shown->setWidth(size.width());
    // A height of 0 leaves the item the height it gives itself, as `ShowBar` does for the bar.
    if (size.height() > 0) {
        shown->setHeight(size.height());
    }
}

void SentenceBench::ShowBar() {
    Show("sentence/SentenceBar", QSizeF(window.width(), 0));
}

}  // namespace ovra::test
