#include <csignal>
#include <cstdio>
#include <span>

#include <QDir>
#include <QGuiApplication>

#include "app/Application.h"
#include "app/desktop/DesktopDevices.h"
#include "app/desktop/TerminationSignals.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "platform/Profile.h"
#include "platform/desktop/system/DesktopFonts.h"

namespace ovra {
namespace {

/// Ends only the event's own handling when an exception escapes a slot.
class ShieldedApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        bool handled = false;
        RunShielded([&] { handled = QGuiApplication::notify(receiver, event); });
        return handled;
    }
};

/// Needs no display, so that --help works anywhere. It must not make an application object of its own: when one is
/// destroyed, Qt Quick's accessibility goes with it and screen readers find an empty window.
ParsedOptions ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc))) {
        arguments.append(QString::fromLocal8Bit(argument));
    }
    return ParseOptions(arguments);
}

/// Without a graphics card, Qt's own rasteriser is several times faster than OpenGL emulated on the processor.
void ChooseRenderer() {
    const bool hasGraphicsCard = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
    if (!hasGraphicsCard && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

int Run(int argc, char** argv, const Options& options) {
    // Before any thread starts: a thread that has made an arena of its own keeps it.
    ShareOneAllocatorArena();
    fonts::ReadInBackground(ReadDesktopFonts);
    // A full disk quota or a closed socket must fail one write, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    Log::CaptureQtMessages();
    const ShieldedApplication qt(argc, argv);
    QGuiApplication::setDesktopFileName("ovra");
    ChooseRenderer();

    const TerminationSignals termination([] { SceneHost::Instance()->Quit(); });
    Application application(options, MakeDesktopDevices());
    QObject::connect(&application, &Application::finished, &qt, [] { QCoreApplication::exit(); });
    FrameLoop::Instance()->Start();
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace ovra

int main(int argc, char** argv) {
    const ovra::ParsedOptions parsed = ovra::ReadCommandLine(argc, argv);
    if (!parsed.options) {
        std::fputs(qUtf8Printable(parsed.message), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }

    // Two processes on one profile would overwrite each other's boards.
    const std::unique_ptr<QLockFile> lock = ovra::Profile::Claim(parsed.options->profile);
    if (!lock) {
        std::fprintf(stderr, "Ovra is already running on %s.\n", qUtf8Printable(parsed.options->profile.data));
        return 1;
    }
    return ovra::Run(argc, argv, *parsed.options);
}
