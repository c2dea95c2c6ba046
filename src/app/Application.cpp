#include "app/Application.h"

#include <QCoreApplication>
#include <QIcon>
#include <QQuickItem>

#include "app/scene/SceneBuilders.h"
#include "platform/Allocator.h"
#include "settings/TextTranslationModule.h"
#include "ui/system/PermissionsAN.h"
#include "web/backups/Backups.h"

namespace ovra {
namespace {

constexpr QSize kSmallestWindow{480, 480};
/// How long the window must have stayed still before the freed memory goes back to the system.
constexpr std::chrono::seconds kCalmBeforeTrim{2};

}  // namespace

Application::Application(const Options& options, Devices devices)
    : profile_(options.profile),
      preferences_(options.profile.preferences),
      devices_(std::move(devices)),
      service_(options) {
    // The scene's first components need the interface's texts: they are read meanwhile.
    TextTranslationModule::ReadShippedInBackground();
    // A restore that a kill cut short after its swap has its preferences still to apply, before anything reads them.
    Backups::ApplyRestoredHeader();
    QCoreApplication::setApplicationName("Ovra");
    QCoreApplication::setApplicationVersion(AppVersion());
    OpenWindow(options);
    calm_.setSingleShot(true);
    calm_.setInterval(kCalmBeforeTrim);
    connect(&window_, &QQuickWindow::frameSwapped, &calm_, qOverload<>(&QTimer::start));
    // The allocator keeps what the background jobs and a former scene freed, and gives it back only when asked. So it
    // is asked whenever the window has stayed still for a moment after a change; while nothing changes, nothing more.
    connect(&calm_, &QTimer::timeout, this, [] { GiveBackFreedMemory(); });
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

}  // namespace ovra
