/*
 * Rebuilds the scene in place, where `emplace` destroys the old one before constructing the new.
 */
#include "support/framework/FrameworkBench.h"

namespace ovra::test {

void FrameworkBench::TearDown() {
    scene.reset();
    HandleEvents();
}

void FrameworkBench::Restart() {
    scene.emplace();
    Build(*scene);
    scene->Start();
}

}  // namespace ovra::test
