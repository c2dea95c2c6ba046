/*
 * Adds the two pickers, which must be there before AddWeb connects to the symbol picker's signal.
 */
#include "app/scene/SceneBuilders.h"
#include "library/pickers/View_PickElements.h"
#include "library/pickers/View_PlacePicker.h"

namespace ovra {

void AddPickers(const SceneContext& context) {
    context.scene.Add<View_PickElements>();
    context.scene.Add<View_PlacePicker>();
}

}  // namespace ovra
