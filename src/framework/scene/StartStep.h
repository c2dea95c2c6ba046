#pragma once

#include "framework/scene/Callbacks.h"
#include "framework/scene/SefuBehaviour.h"

namespace ovra {

/// A start step that belongs to no component, run in its place among theirs: where a step must come matters, such as
/// the registration of settings, whose order decides their places in the file and on the panel.
class StartStep final : public SefuBehaviour {
public:
    explicit StartStep(VoidMethod step) : step_(std::move(step)) {}

    void OnAppStart() override { step_(); }

private:
    VoidMethod step_;
};

}  // namespace ovra
