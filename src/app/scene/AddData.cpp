#include "app/scene/SceneBuilders.h"

namespace ovra {

void AddData(const SceneContext& /*context*/) {}

}  // namespace ovra
