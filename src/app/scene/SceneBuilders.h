#pragma once

#include <QQuickWindow>

#include "app/Devices.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/Scene.h"

// The one place where components are added to the scene and connected across layers.
namespace ovra {

struct SceneContext {
    Scene& scene;
    QQuickWindow& window;
    Devices& devices;
    const ServiceAccess& service;
};

/// The permission gate alone. It calls `goToMain` when the app may start.
void BuildPreloadScene(const SceneContext& context, VoidMethod goToMain);

/// Calls the functions below, in their order.
void BuildMainScene(const SceneContext& context);

/// Before all else, so that a scene that cannot be built is reported too.
void AddErrorReporting(const SceneContext& context);
/// The stage and the dialogs come next, so that whatever wakes later can tell the user of trouble.
void AddStage(const SceneContext& context);
/// Early too, so that it has the log of the start.
void AddConsole(const SceneContext& context);
void AddFramework(const SceneContext& context);
void AddSettings(const SceneContext& context);
void AddData(const SceneContext& context);
void AddShell(const SceneContext& context);
void AddSpeech(const SceneContext& context);
void AddSystem(const SceneContext& context);
void AddCommunication(const SceneContext& context);
void AddPickers(const SceneContext& context);
void AddLibrary(const SceneContext& context);
void AddTables(const SceneContext& context);
void AddTasks(const SceneContext& context);
/// The passport, the tutorials and the context help.
void AddPassport(const SceneContext& context);
/// The games screen and the games on it.
void AddGames(const SceneContext& context);
/// The jigsaws and the slicing game, on the games screen.
void AddGames2(const SceneContext& context);
void AddAccess(const SceneContext& context);
void AddWeb(const SceneContext& context);
/// The community screen and its transfers, before the panels that lie on it.
void AddCommunity(const SceneContext& context);
/// The message poller and the mailbox, which is a panel of the community screen.
void AddMessages(const SceneContext& context);
/// The chat, the mail composer and the simple message screen, after the mailbox that opens them.
void AddChat(const SceneContext& context);
/// The cloud panel of the community screen, with its friends.
void AddCloud(const SceneContext& context);
/// The catalogue and the detail of its resources, on the community screen.
void AddCatalogue(const SceneContext& context);
void AddImaging(const SceneContext& context);
/// Last, when every screen that has help steps exists.
void AddHelpSteps(const SceneContext& context);

}  // namespace ovra
