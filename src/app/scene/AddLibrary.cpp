/*
 * Adds the library's screens, registers the library in the main menu, and gives it the export and
 * the way to add symbols.
 */
#include "app/scene/SceneBuilders.h"
#include "library/book/View_Book.h"
#include "library/book/View_NewPictogramType.h"
#include "library/editor/View_EditElement.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

void AddLibrary(const SceneContext& context) {
    auto& library = context.scene.Add<View_Book>();
    View_Menu::Instance()->Register(library, {.order = 2, .visibilitySetting = "displayDatabaseInMenu"});
    library.AddExport(*ExportImages::Instance());
    context.scene.Add<View_EditElement>();
    auto& adding = context.scene.Add<View_NewPictogramType>();
    // The arguments change places: the library passes the folder first, the adding screen takes
    // the way back first.
    library.SetAddSymbols(
        [&adding](int folderID, VoidMethod back) { adding.EnableFromContainer(std::move(back), folderID); });
}

}  // namespace ovra
