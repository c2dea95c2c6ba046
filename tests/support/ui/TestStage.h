#pragma once

#include <QQuickWindow>

#include "framework/scene/Scene.h"
#include "support/platform/TestBasics.h"
#include "support/ui/ScreenDriver.h"

namespace ovra::test {

/// A window for a bench whose components show something.
class TestStage {
public:
    TestStage();

    /// Call it first in the bench's `Build`.
    void AddTo(Scene& scene);

    QQuickWindow window;
    ScreenDriver screen{window};
};

/// Fails the test on every warning of Qt or QML about a QML file.
void ExpectNoQmlWarnings(LogWatcher& log);

}  // namespace ovra::test
