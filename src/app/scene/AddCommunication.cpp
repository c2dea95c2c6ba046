#include "app/scene/SceneBuilders.h"

namespace ovra {

void AddCommunication(const SceneContext& /*context*/) {}

}  // namespace ovra
