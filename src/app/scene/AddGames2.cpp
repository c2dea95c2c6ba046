/*
 * Adds two jigsaws and a slicing game to the scene and lists them on the games screen that
 * AddGames created. Each entry points to the component that the screen is to run. The order
 * numbers 3 to 5 carry on from the 1 and 2 given in AddGames.
 */
#include "app/scene/SceneBuilders.h"
#include "games/jigsaw/PuzzleGame.h"
#include "games/jigsaw/PuzzleOnlyComponent.h"
#include "games/screen/View_Entertaiment.h"
#include "games/slicing/NinjaGame.h"
#include "games/slicing/NinjaGameInterface.h"

namespace ovra {

void AddGames2(const SceneContext& context) {
    // The instance is dereferenced unchecked, so AddGames must have run first.
    View_Entertaiment& games = *View_Entertaiment::Instance();

    auto& jigsaw = context.scene.Add<PuzzleGame>();
    // A level's number is the side of the jigsaw that its label names: 3 goes with 3x3, which
    // makes nine pieces.
    games.AddGame({.name = "PuzzleGame",
                   .title = "Puzzle"_pl,
                   .description = "Wybierz piktogram i ułóż jego obrazek z kawałków. Im szybciej, tym lepiej."_pl,
                   .icon = "jigsaw",
                   .levels = {{"Łatwy (2x2)"_pl, 2}, {"Średni (3x3)"_pl, 3}, {"Trudny (4x4)"_pl, 4}},
                   .game = &jigsaw,
                   .order = 3});

    auto& pictures = context.scene.Add<PuzzleOnlyComponent>();
    games.AddGame({.name = "PuzzleOnly",
                   .title = "Puzzle z obrazkami"_pl,
                   .description = "Ułóż jeden z obrazków aplikacji, bez tabeli wyników."_pl,
                   .icon = "picture",
                   .game = &pictures,
                   .scored = false,
                   .order = 4});

    // The slicing game has two components, and the list gets the second, NinjaGameInterface.
    context.scene.Add<NinjaGame>();
    auto& slicing = context.scene.Add<NinjaGameInterface>();
    games.AddGame({.name = "NinjaGame",
                   .title = "Cięcie"_pl,
                   .description = "Przecinaj lecące obrazki, zanim spadną, i omijaj bomby. Masz minutę. Grasz "
                                  "dotykiem albo wskaźnikiem; jednym przełącznikiem nie da się w to grać."_pl,
                   .icon = "slicing",
                   .levels = {{"Bez bomb"_pl, 1}, {"Z bombami"_pl, 2}, {"Dużo bomb"_pl, 3}},
                   .game = &slicing,
                   .order = 5});
}

}  // namespace ovra
