/*
 * Ends a scene in a fixed order: saves, curtain, then components from the last added; Start
 * broadcasts each script once.
 */
#include "framework/scene/Scene.h"

#include "framework/scene/Curtain.h"

namespace ovra {

Scene::~Scene() {
    saves_.FlushAll();
    if (Curtain* curtain = Curtain::Instance()) {
        curtain->Fall();
    }
    // A vector's own destructor promises no order.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void Scene::Start() {
    scheduler_.BroadcastAppStart(std::exchange(scripts_, {}));
}

}  // namespace ovra
