#include <QGuiApplication>
#include <QQuickWindow>

#include "bench/Bench.h"

// The program that the floors run in: Qt Quick and nothing of the app, as a bare Qt Quick program would be.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    const QGuiApplication qt(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return ovra::bench::RunProbe(QCoreApplication::arguments().mid(2));
}
