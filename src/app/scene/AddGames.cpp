/*
 * Adds the games screen to the scene, registers it in the main menu, and lists two games on it.
 * Both games draw on the same picture folders and get a random source of their own. A game is
 * created before its entry, because the entry points to it. This has to run before AddGames2,
 * which adds more entries to the same screen.
 */
#include "app/scene/SceneBuilders.h"
#include "games/colour/ColoringGame.h"
#include "games/match/CandyGame.h"
#include "games/screen/View_Entertaiment.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

/// The folders of pictured things: fruit, vegetables, animals, transport and toys.
const QList<int> kPicturedFolders{3, 4, 5, 6, 12};

}  // namespace

void AddGames(const SceneContext& context) {
    auto& games = context.scene.Add<View_Entertaiment>();
    View_Menu::Instance()->Register(games, {.order = 6, .visibilitySetting = "displayGamesInMenu"});

    auto& candy = context.scene.Add<CandyGame>(kPicturedFolders, SeededRandom());
    // The 40 moves are written into the text, not read from the game, so a new limit there must be
    // repeated here.
    games.AddGame(
        {.name = "CandyGame",
         .title = "Trzy w rzędzie"_pl,
         .description = "Zamieniaj sąsiednie obrazki, aby ułożyć trzy takie same w rzędzie. Masz 40 ruchów."_pl,
         .icon = "match",
         .levels = {{"Łatwy"_pl, 5}, {"Średni"_pl, 6}, {"Trudny"_pl, 7}},
         .game = &candy,
         .order = 1});

    auto& colouring = context.scene.Add<ColoringGame>(kPicturedFolders, SeededRandom());
    games.AddGame({.name = "ColoringGame",
                   .title = "Kolorowanka z pamięci"_pl,
                   .description = "Zapamiętaj kolory obrazka, zanim zrobi się biały, i pomaluj go tak samo."_pl,
                   .icon = "palette",
                   .levels = {{"Łatwy"_pl, 1}, {"Średni"_pl, 2}, {"Trudny"_pl, 3}},
                   .game = &colouring,
                   .order = 2});
}

}  // namespace ovra
