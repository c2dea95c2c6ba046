#include "app/scene/SceneBuilders.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/crop/PictogramCrop.h"
#include "imaging/editor/ImageEditor.h"
#include "imaging/print/GridToPDF.h"

namespace ovra {

void AddImaging(const SceneContext& context) {
    context.scene.Add<ImageEditor>();
    context.scene.Add<GridToPDF>();
    context.scene.Add<PictogramCrop>();
    context.scene.Add<PictogramComposer>();
}

}  // namespace ovra
