#include <fstream>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/Log.h"

// Libraries that keep memory until the process ends and that we cannot ask to free it.
extern "C" const char* __lsan_default_suppressions() {
    // libspeechd drops a text of its own that it formats when it cannot connect. Qt Multimedia keeps its PulseAudio
    // context for the life of the process. glib's slice allocator gives each thread that uses it a block of 2,032
    // bytes that only that thread's own storage points to; now and then, at exit, one such block is found with
    // nothing pointing to it. Only the libraries call glib (Qt's event loop, the clip player's media pipeline), never
    // the app, so what glib allocates is theirs.
    return "leak:libfontconfig\nleak:__vasprintf_internal\nleak:libpulse\nleak:g_malloc0\n";
}

// Checking each strstr makes libspeechd take minutes over its list of voices. And GCC 12 guesses the bounds of
// a plug-in's thread-local storage, now and then so wrongly that the leak check crashes at exit. No block of the app
// comes near a gigabyte, so a larger one is a length read from a file and trusted, and counts as a fault.
extern "C" const char* __asan_default_options() {
    return "intercept_strstr=0:intercept_tls_get_addr=0:max_allocation_size_mb=1024";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    // For the programs that tests start.
    const QByteArray suppressions = runtime.filePath("leaks").toUtf8();
    std::ofstream(suppressions.toStdString()) << __lsan_default_suppressions();
    qputenv("LSAN_OPTIONS", "print_suppressions=0:suppressions=" + suppressions);
    qputenv("ASAN_OPTIONS", __asan_default_options());

    testing::InitGoogleMock(&argc, argv);

    const QGuiApplication application(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ovra::Log::CaptureQtMessages();
    return RUN_ALL_TESTS();
}
