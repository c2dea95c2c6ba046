/*
 * Adds the picture tools to the scene: the editor, cropping, filling, colour picking, painting,
 * composing, and the output to PDF and to image files. They are added without being connected to
 * each other here. This must come before AddLibrary, which dereferences the instance of
 * ExportImages.
 */
#include "app/scene/SceneBuilders.h"
#include "imaging/colour/ColorPicker.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/crop/PictogramCrop.h"
#include "imaging/editor/ImageEditor.h"
#include "imaging/export/ExportImages.h"
#include "imaging/painter/FloodFill.h"
#include "imaging/painter/Painter.h"
#include "imaging/print/GridToPDF.h"
#include "platform/Profile.h"

namespace ovra {

void AddImaging(const SceneContext& context) {
    context.scene.Add<ImageEditor>();
    context.scene.Add<GridToPDF>();
    context.scene.Add<PictogramCrop>();
    context.scene.Add<FloodFill>();
    context.scene.Add<ColorPicker>();
    context.scene.Add<Painter>();
    context.scene.Add<PictogramComposer>();
    // Asked for from the library's menu; nothing is exported at start.
    context.scene.Add<ExportImages>(Profile::DataPath("SymbolExport"), *context.devices.system.opener);
}

}  // namespace ovra
