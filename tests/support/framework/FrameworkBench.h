#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "framework/scene/Scene.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "platform/SceneHost.h"
#include "support/framework/FakeNotices.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {

/// Counts the requests to restart and to quit.
class FakeSceneHost : public SceneHost {
public:
    void Reload() override { ++reloads; }
    void Quit() override { ++quits; }

    int reloads = 0;
    int quits = 0;
};

/// A fresh profile, a hand-stepped frame loop and a started scene. The bench of each higher layer derives from this
/// one and adds its components in `Build`.
class FrameworkBench : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override;

    virtual void Build(Scene& /*scene*/) {}
    /// Destroys the scene and builds a new one on the same profile.
    void Restart();

    QTemporaryDir folder;
    LogWatcher log;
    Profile profile{ProfilePaths::Under(folder.path())};
    Preferences preferences{Profile::Paths().preferences};
    FrameLoop loop;
    FakeSceneHost host;
    FakeNotices notices;
    std::optional<Scene> scene;
    /// An owner for what the test itself schedules.
    QObject owner;
};

}  // namespace ovra::test
