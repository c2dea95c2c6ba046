#include "app/scene/SceneBuilders.h"
#include "data/sync/DataSync.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/TransferDisplay.h"
#include "ui/grid/GCScrollHelper.h"
#include "ui/settings/View_Settings.h"
#include "ui/shell/AuthorizedEntry.h"
#include "ui/shell/InfoViews.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Login.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void AddShell(const SceneContext& context) {
    Scene& scene = context.scene;
    scene.Add<ColorsController>();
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
    scene.Add<View_Login>(context.devices.info.identifier, DataSync::AppStart);
}

}  // namespace ovra
