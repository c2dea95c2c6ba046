#pragma once

#include "framework/scene/Scene.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/crop/PictogramCrop.h"
#include "imaging/editor/ImageEditor.h"

namespace ovra::test {

/// The picture tools that the library and the pickers open, as the app's scene adds them.
inline void AddPictureTools(Scene& scene) {
    scene.Add<ImageEditor>();
    scene.Add<PictogramCrop>();
    scene.Add<PictogramComposer>();
}

}  // namespace ovra::test
