#pragma once

#include "framework/scene/Scene.h"
#include "imaging/colour/ColorPicker.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/crop/PictogramCrop.h"
#include "imaging/editor/ImageEditor.h"
#include "imaging/painter/FloodFill.h"
#include "imaging/painter/Painter.h"

namespace ovra::test {

/// The picture tools that the library and the pickers open, as the app's scene adds them.
inline void AddPictureTools(Scene& scene) {
    scene.Add<ImageEditor>();
    scene.Add<PictogramCrop>();
    scene.Add<FloodFill>();
    scene.Add<ColorPicker>();
    scene.Add<Painter>();
    scene.Add<PictogramComposer>();
}

}  // namespace ovra::test
