#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include "app/Devices.h"
#include "app/Options.h"
#include "app/ServiceLink.h"
#include "framework/scene/Scene.h"
#include "platform/Preferences.h"
#include "platform/SceneHost.h"

namespace ovra {

/// What lives as long as the process, and the scene that it builds and rebuilds.
class Application : public QObject, public SceneHost {
    Q_OBJECT

public:
    /// Opens the window and builds the first scene. The caller starts or steps the frame loop.
    Application(const Options& options, Devices devices);
    ~Application() override;

    void Reload() override;
    void Quit() override;

    [[nodiscard]] QQuickWindow& Window() { return window_; }

signals:
    /// The scene is gone and everything is saved.
    void finished();

private:
    void OpenWindow(const Options& options);
    void BuildScene();

    Profile profile_;
    Preferences preferences_;
    FrameLoop loop_;
    Devices devices_;
    ServiceLink service_;
    QQuickWindow window_;
    std::optional<Scene> scene_;
    QTimer calm_;
    bool gatePassed_ = false;
    bool reloadRequested_ = false;
    bool quitRequested_ = false;
};

}  // namespace ovra
