/*
 * Builds the main scene by calling the builders one after another. Their order is a chain of
 * needs, since many of them dereference instances that an earlier one added. AddLibrary, for
 * example, takes the export from AddImaging, and AddGames2 the screen from AddGames. Before moving
 * a call, check which instances its builder reads.
 */
#include "app/scene/SceneBuilders.h"
#include "platform/Fonts.h"

namespace ovra {

void BuildMainScene(const SceneContext& context) {
    AddErrorReporting(context);
    AddStage(context);
    AddConsole(context);
    AddFramework(context);
    AddSettings(context);
    AddData(context);
    // The first text is the shell's, and the fonts have been read meanwhile.
    fonts::WaitUntilRead();
    AddShell(context);
    AddSpeech(context);
    AddSystem(context);
    AddImaging(context);
    AddCommunication(context);
    AddPickers(context);
    AddLibrary(context);
    AddTables(context);
    AddTasks(context);
    AddPassport(context);
    AddGames(context);
    AddGames2(context);
    AddAccess(context);
    AddWeb(context);
    AddCommunity(context);
    AddMessages(context);
    AddChat(context);
    AddCloud(context);
    AddCatalogue(context);
    AddHelpSteps(context);
}

}  // namespace ovra
