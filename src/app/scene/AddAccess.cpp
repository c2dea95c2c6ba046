#include "app/scene/SceneBuilders.h"

namespace ovra {

void AddAccess(const SceneContext& /*context*/) {}

}  // namespace ovra
