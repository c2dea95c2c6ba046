#include "app/scene/SceneBuilders.h"

namespace ovra {

void AddFramework(const SceneContext& /*context*/) {}

}  // namespace ovra
