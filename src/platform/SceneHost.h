#pragma once

#include "platform/Published.h"

namespace ovra {

/// Whoever builds the scene and runs the process. Both requests are carried out after the calling stack has unwound,
/// and pending saves are written first unless they were dropped.
class SceneHost : public Published<SceneHost> {
public:
    virtual ~SceneHost() = default;

    /// Destroys the scene and builds a new one.
    virtual void Reload() = 0;
    virtual void Quit() = 0;
};

}  // namespace ovra
