#include "app/scene/SceneBuilders.h"

namespace ovra {

void AddSettings(const SceneContext& /*context*/) {}

}  // namespace ovra
