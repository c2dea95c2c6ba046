/*
 * Adds the tables screen and the enlarged message display, and connects them to the menu, the
 * packages and the board. The board must exist first, as its instance is dereferenced.
 */
#include "app/scene/SceneBuilders.h"
#include "communication/board/View_Main.h"
#include "communication/tables/P_MessageDisplay.h"
#include "communication/tables/View_Communicate.h"
#include "data/packages/Packages.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void AddTables(const SceneContext& context) {
    auto& tables = context.scene.Add<View_Communicate>(*context.devices.audio, *context.devices.microphone);
    // No visibility setting is named here, unlike for the library, passport, tasks and games.
    View_Menu::Instance()->Register(tables, {.order = 1});
    // Packages adds a table through this function and gets back what AddView returns.
    Packages::Instance()->addTable = [&tables](const CommandView& table) { return tables.AddView(table); };

    auto& display = context.scene.Add<P_MessageDisplay>();
    View_Main* board = View_Main::Instance();
    board->AddMenuAction("fullscreen", "Powiększ wyrażenie"_pl, [&display] { display.Enable(); });
    // The board's edit mode would otherwise begin unseen beneath it.
    QObject::connect(board, &View::editModeChanged, &display, &P_MessageDisplay::Disable);
}

}  // namespace ovra
