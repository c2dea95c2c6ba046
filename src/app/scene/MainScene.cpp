#include "app/scene/SceneBuilders.h"

namespace ovra {

void BuildMainScene(const SceneContext& context) {
    AddErrorReporting(context);
    AddStage(context);
    AddConsole(context);
    AddFramework(context);
    AddSettings(context);
    AddData(context);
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
