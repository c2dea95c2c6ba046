#include "app/scene/SceneBuilders.h"

namespace ovra {

void AddShell(const SceneContext& /*context*/) {}

}  // namespace ovra
