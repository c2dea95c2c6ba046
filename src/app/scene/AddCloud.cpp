/*
 * Adds the user's own resources and hangs them on View_Resources, which must already exist.
 */
#include "app/scene/SceneBuilders.h"
#include "web/community/View_Resources.h"
#include "web/community/cloud/Resources_Mine.h"

namespace ovra {

void AddCloud(const SceneContext& context) {
    View_Resources::Instance()->localResources = &context.scene.Add<Resources_Mine>();
}

}  // namespace ovra
