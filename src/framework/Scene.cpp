/*
 * Starts the scripts once, and on destruction flushes the saves before the components go, last one
 * first.
 */
#include "framework/Scene.h"

namespace ovra {

Scene::~Scene() {
    saves_.FlushAll();
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void Scene::Start() {
    scheduler_.BroadcastAppStart(std::exchange(scripts_, {}));
}

}  // namespace ovra
