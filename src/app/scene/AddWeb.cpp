#include "app/scene/SceneBuilders.h"

namespace ovra {

void AddWeb(const SceneContext& /*context*/) {}

}  // namespace ovra
