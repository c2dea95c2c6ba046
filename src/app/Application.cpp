#include "app/Application.h"

#include <QCoreApplication>
#include <QIcon>
#include <QQuickItem>

#include <malloc.h>

#include "app/scene/SceneBuilders.h"
#include "ui/system/PermissionsAN.h"

namespace ovra {
namespace {

constexpr QSize kSmallestWindow{480, 480};
/// How long the window must have stayed still before the freed memory goes back to the system.
constexpr std::chrono::seconds kCalmBeforeTrim{2};

/// The background jobs run on up to one thread a core, and the allocator would give each of them an arena of its own,
/// which keeps what they freed apart from the rest and out of reach of a trim. One arena is shared by all threads;
/// each still has a cache of its own for small blocks, so the jobs seldom wait for one another.
void ShareOneArena() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

Application::Application(const Options& options, Devices devices)
    : profile_(options.profile),
      preferences_(options.profile.preferences),
      devices_(std::move(devices)),
      service_(options) {
    ShareOneArena();
    QCoreApplication::setApplicationName("Ovra");
    QCoreApplication::setApplicationVersion(AppVersion());
    OpenWindow(options);
    calm_.setSingleShot(true);
    calm_.setInterval(kCalmBeforeTrim);
    connect(&window_, &QQuickWindow::frameSwapped, &calm_, qOverload<>(&QTimer::start));
    connect(&calm_, &QTimer::timeout, this, &Application::GiveBackFreedMemory);
    BuildScene();
}

Application::~Application() = default;

void Application::Reload() {
    if (std::exchange(reloadRequested_, true)) {
        return;
    }
    const auto reload = [this] {
        reloadRequested_ = false;
        if (!quitRequested_) {
            BuildScene();
        }
    };
    QMetaObject::invokeMethod(this, reload, Qt::QueuedConnection);
}

void Application::Quit() {
    if (std::exchange(quitRequested_, true)) {
        return;
    }
    const auto quit = [this] {
        scene_.reset();
        emit finished();
    };
    QMetaObject::invokeMethod(this, quit, Qt::QueuedConnection);
}

void Application::OpenWindow(const Options& options) {
    window_.setTitle(QCoreApplication::applicationName());
    window_.setIcon(QIcon(":/content/desktop/ovra.svg"));
    window_.setMinimumSize(kSmallestWindow);
    window_.resize(options.window);
    window_.contentItem()->setSize(options.window);
    window_.setVisibility(options.fullscreen ? QWindow::FullScreen : QWindow::Windowed);
}

void Application::BuildScene() {
    scene_.reset();
    loop_.SetTimeScale(1);
    scene_.emplace();

    const SceneContext context{.scene = *scene_, .window = window_, .devices = devices_, .service = service_.Access()};
    if (gatePassed_ || !PermissionsAN::IsNeeded(devices_.system.apiLevel)) {
        RunShielded([&] { BuildMainScene(context); });
    } else {
        BuildPreloadScene(context, [this] {
            gatePassed_ = true;
            Reload();
        });
    }
    scene_->Start();
    Log::Info("Scene started");
}

/// The allocator keeps what the background jobs and a former scene freed, in an arena for each thread that ran them,
/// and gives it back only when asked. The app runs all day, so it asks whenever the window has stayed still for a
/// moment after a change; while nothing changes, nothing more is asked.
void Application::GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace ovra
