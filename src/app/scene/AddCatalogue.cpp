/*
 * Adds the detail component before the catalogue that borrows it, and hangs the catalogue on
 * View_Resources, which must already exist.
 */
#include "app/scene/SceneBuilders.h"
#include "web/community/View_Resources.h"
#include "web/community/catalogue/ResourceDetail.h"
#include "web/community/catalogue/Resources_Global.h"

namespace ovra {

void AddCatalogue(const SceneContext& context) {
    auto& detail = context.scene.Add<ResourceDetail>();
    View_Resources::Instance()->globalResources = &context.scene.Add<Resources_Global>(detail);
}

}  // namespace ovra
