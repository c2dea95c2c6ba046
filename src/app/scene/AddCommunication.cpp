#include "app/scene/SceneBuilders.h"
#include "communication/sentence/AdditionalContMW.h"
#include "communication/sentence/Controller_PictogramReferenceEditor.h"
#include "communication/sentence/FavouritesController.h"
#include "communication/sentence/SentenceController.h"
#include "communication/sentence/ShareSentence.h"
#include "communication/sentence/SuggestionsController.h"

namespace ovra {
namespace {

void AddSentence(Scene& scene) {
    scene.Add<SuggestionsController>();
    scene.Add<SentenceController>();
    scene.Add<FavouritesController>();
    scene.Add<ShareSentence>();
    scene.Add<AdditionalContMW>();
    scene.Add<Controller_PictogramReferenceEditor>();
}

}  // namespace

void AddCommunication(const SceneContext& context) {
    AddSentence(context.scene);
}

}  // namespace ovra
