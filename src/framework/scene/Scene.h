#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "framework/files/DeferredSave.h"
#include "framework/files/IO.h"
#include "framework/scene/Async.h"
#include "framework/scene/CommonManager.h"
#include "platform/Shielded.h"

namespace ovra {

/// Owns every component of one run of the app, from a start to the next restart. Components are destroyed in reverse
/// order, so each may use those added before it for as long as it lives.
class Scene {
public:
    Scene() = default;
    /// Writes the pending saves first.
    ~Scene();

    template <typename T, typename... Arguments>
    T& Add(Arguments&&... arguments) {
        using Built = std::conditional_t<std::derived_from<T, QObject> && !std::is_final_v<T>, Shielded<T>, T>;
        const std::shared_ptr<T> component = std::make_shared<Built>(std::forward<Arguments>(arguments)...);
        components_.push_back(component);
        if constexpr (std::derived_from<T, SefuBehaviour>) {
            scripts_.append(component.get());
        }
        return *component;
    }

    /// Runs the app-start hooks of the components added since the last call.
    void Start();

private:
    Q_DISABLE_COPY_MOVE(Scene)

    CommonManager scheduler_;
    PendingSaves saves_;
    IO files_;
    Async jobs_;
    std::vector<std::shared_ptr<void>> components_;
    QList<QPointer<SefuBehaviour>> scripts_;
};

}  // namespace ovra
