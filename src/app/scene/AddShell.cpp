#include <malloc.h>

#include "app/scene/SceneBuilders.h"
#include "data/sync/DataSync.h"
#include "framework/scene/CommonManager.h"
#include "ui/colours/ColorsController.h"
#include "ui/colours/SkinController.h"
#include "ui/controls/Stage.h"
#include "ui/dialogs/TransferDisplay.h"
#include "ui/grid/GCScrollHelper.h"
#include "ui/settings/View_Settings.h"
#include "ui/shell/AuthorizedEntry.h"
#include "ui/shell/InfoViews.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Login.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

/// The start reads the database and the pictures' list, and shows a screen that is not seen again, all of which
/// leaves memory that the board does not need: the QML of screens that are gone, and freed pages that the
/// allocator would keep for later.
void GiveBackWhatTheStartLeft(View_Login& login) {
    // A few frames on, so that the start screen's items have been deleted.
    constexpr Frames kAfterTheStart{3};
    CommonManager::Schedule(
        &login,
        [] {
            Stage::Instance()->Engine().trimComponentCache();
            malloc_trim(0);
        },
        kAfterTheStart);
}

}  // namespace

void AddShell(const SceneContext& context) {
    Scene& scene = context.scene;
    scene.Add<ColorsController>();
    scene.Add<SkinController>();
    scene.Add<AuthorizedEntry>();
    scene.Add<GCScrollHelper>();

    auto& bar = scene.Add<View_LeftMenu>();
    scene.Add<TransferDisplay>(bar.StatusArea());
    QObject::connect(DataSync::Instance(), &DataSync::newVersionKnown, &bar, &View_LeftMenu::EnableNewVersionButton);
    QObject::connect(&bar, &View_LeftMenu::newVersionRequested, DataSync::DownloadActualization);

    scene.Add<View_Menu>();
    scene.Add<View_Settings>();
    scene.Add<View_Presentation>();
    scene.Add<View_ZORLIK>();
    auto& login = scene.Add<View_Login>(context.devices.info.identifier, DataSync::AppStart);
    QObject::connect(&login, &View_Login::started, &login, [&login] { GiveBackWhatTheStartLeft(login); });
}

}  // namespace ovra
