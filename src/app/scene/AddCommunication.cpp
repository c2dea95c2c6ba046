#include "app/scene/SceneBuilders.h"
#include "communication/board/View_Main.h"
#include "communication/board/View_OneElement.h"
#include "communication/sentence/Favourites.h"
#include "communication/sentence/FavouritesController.h"
#include "communication/sentence/SentenceController.h"
#include "communication/sentence/ShareSentence.h"
#include "communication/sentence/SuggestionsController.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "communication/tileeditor/Controller_PictogramReferenceEditor.h"
#include "data/Data.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

void AddSentence(Scene& scene) {
    scene.Add<SuggestionsController>();
    scene.Add<SentenceController>();
    scene.Add<Favourites>(Data::GetCustomData());
    scene.Add<FavouritesController>();
    scene.Add<ShareSentence>();
    scene.Add<AdditionalContMW>();
    scene.Add<Controller_PictogramReferenceEditor>();
}

void AddBoard(Scene& scene) {
    scene.Add<View_OneElement>();
    View_Menu::Instance()->Register(scene.Add<View_Main>(), {.visibilitySetting = "displayBookInMenu"});
}

}  // namespace

void AddCommunication(const SceneContext& context) {
    AddSentence(context.scene);
    AddBoard(context.scene);
}

}  // namespace ovra
