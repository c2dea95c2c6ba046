/*
 * Starts the benchmark program in one of two roles. Called with --probe and a name, it sets up a
 * Qt application without a screen and runs that one probe; otherwise it is the driver, which goes
 * through the registered figures in order of their place, collects their rows and prints them as
 * one Markdown table with notes. A figure that throws ends the run with exit code 1 before a table
 * is printed.
 */
#include <cstdio>
#include <iostream>

#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include "bench/Bench.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "platform/Log.h"
#include "platform/desktop/system/DesktopFonts.h"

namespace ovra::bench {

// A multimap, so that several figures may share a place; its order by key is the order of the
// table.
std::multimap<int, Figure>& Figures();

namespace {

// The first two arguments are the program and --probe; what is left starts with the probe's name.
// The environment has to be set before the application object is built, which picks its platform
// then, and the graphics API before the first window.
int RunAppProbe(int argc, char** argv) {
    // As the app's own main() does, before any thread starts.
    ShareOneAllocatorArena();
    fonts::ReadInBackground(ReadDesktopFonts);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    Log::CaptureQtMessages();
    const QGuiApplication qt(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return RunProbe(QCoreApplication::arguments().mid(2));
}

/// The system's load over the last minute, as the kernel counts it: other work on the machine moves every figure.
QString LoadAverage() {
    QFile load("/proc/loadavg");
    return load.open(QIODevice::ReadOnly) ? QString::fromLatin1(load.readAll().split(' ').value(0))
                                          : QString("unknown");
}

// Keeps about three digits: 123.4 becomes 123, 12.34 becomes 12.3 and 1.234 becomes 1.23.
QString Number(double value) {
    return QString::number(value, 'f', value >= 100 ? 0 : value >= 10 ? 1 : 2);
}

void PrintTable(const QList<Row>& rows) {
    std::cout << "| Figure | Value | Floor | Ratio | Goal | Met |\n|---|---:|---:|---:|---|---|\n";
    for (const Row& row : rows) {
        const QString value = Number(row.value) + ' ' + row.unit;
        const QString floor = row.floor ? Number(*row.floor) + ' ' + row.unit : QString("–");
        const QString ratio = row.floor ? Number(row.Ratio()) + " x" : QString("–");
        // The texts go in with a single call, so that a percent sign and digit inside one of them
        // is not taken for a placeholder.
        std::cout << qUtf8Printable(
            QString("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                .arg(row.figure, value, floor, ratio, row.goal, row.Meets() ? "yes" : "**no**"));
    }
    for (const Row& row : rows) {
        if (!row.note.isEmpty()) {
            std::cout << qUtf8Printable("\n- " + row.figure + ": " + row.note);
        }
    }
    std::cout << std::endl;
}

// A missed goal shows in the table but leaves the exit code at 0.
int RunDriver(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the app against bare Qt Quick floors and prints one table.");
    parser.addHelpOption();
    const QCommandLineOption repeats("repeats", "How often a figure that takes a percentile repeats its step.", "N",
                                     "100");
    const QCommandLineOption only("only", "Only the figures whose place is N (1 to 17).", "N");
    parser.addOptions({repeats, only});
    parser.process(qt);

    // Removes its folder when it goes out of scope; declared before the driver, it outlives it.
    const QTemporaryDir scratch;
    Driver driver;
    driver.scratch = scratch.path();
    driver.repeats = parser.value(repeats).toInt();

    std::cout << qUtf8Printable(
                     QString("Measured on %1, %2, %3 threads, Qt %4, software scene graph; load average at the start "
                             "%5.\n\n")
                         .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd"), QSysInfo::prettyProductName())
                         .arg(QThread::idealThreadCount())
                         .arg(qVersion(), LoadAverage()))
              << std::flush;
    QList<Row> rows;
    for (const auto& [place, figure] : Figures()) {
        // With --only 3, each figure registered at place 3 runs.
        if (parser.isSet(only) && parser.value(only).toInt() != place) {
            continue;
        }
        try {
            rows += figure(driver);
        } catch (const std::exception& error) {
            std::cerr << "Figure " << place << ": " << error.what() << std::endl;
            return 1;
        }
    }
    PrintTable(rows);
    return 0;
}

}  // namespace
}  // namespace ovra::bench

int main(int argc, char** argv) {
    // A --probe without a name falls through to the driver, whose parser rejects the unknown
    // option.
    const bool probe = argc > 2 && std::string_view(argv[1]) == "--probe";
    return probe ? ovra::bench::RunAppProbe(argc, argv) : ovra::bench::RunDriver(argc, argv);
}
