/*
 * Connects the driver with the probes it starts as child processes, and supplies the measurements
 * they share. Registrations at namespace scope fill two tables before main; RunProbe looks a probe
 * up by name in the child and prints its numbers as one line. Driver::Run reads such lines from
 * the child's output and merges them with the times of its marks into one report.
 */
#include "bench/Bench.h"

#include <cmath>
#include <ctime>
#include <iostream>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace ovra::bench {

std::map<QString, Probe>& Probes() {
    // Local to the function, so the table exists at the first registration, whatever order the
    // source files are initialised in.
    static std::map<QString, Probe> probes;
    return probes;
}

std::multimap<int, Figure>& Figures() {
    static std::multimap<int, Figure> figures;
    return figures;
}

ProbeRegistration::ProbeRegistration(const char* name, Probe probe) {
    // emplace keeps the first entry, so a second probe of the same name would be ignored.
    Probes().emplace(QString::fromLatin1(name), probe);
}

FigureRegistration::FigureRegistration(int place, Figure figure) {
    Figures().emplace(place, std::move(figure));
}

Report Driver::Run(const QString& probe, const QStringList& arguments, Seconds limit) {
    QProcess child;
    // The child's error output goes straight to the driver's own, so messages do not mix with the
    // lines parsed below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    // The floors run in a program of their own, which loads none of the app's libraries.
    const QString program = probe.startsWith("bare-") ? QCoreApplication::applicationDirPath() + "/ovra_bench_floor"
                                                      : QCoreApplication::applicationFilePath();
    child.start(program, QStringList{"--probe", probe} + arguments);

    Report report;
    QByteArray pending;
    const auto readLines = [&] {
        // Output arrives in arbitrary pieces, so an unfinished line stays in pending until its
        // newline comes.
        pending += child.readAllStandardOutput();
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line.startsWith("MARK ")) {
                // "MARK home" becomes mark_home. The time is taken when the line is read here, not
                // when the child printed it.
                report.insert("mark_" + QString::fromUtf8(line.mid(5)),
                              static_cast<double>(clock.nsecsElapsed()) / 1e6);
            } else if (line.startsWith("REPORT ")) {
                const QJsonObject found = QJsonDocument::fromJson(line.mid(7)).object();
                for (auto value = found.begin(); value != found.end(); ++value) {
                    report.insert(value.key(), value->toDouble());
                }
            }
        }
    };
    QObject::connect(&child, &QProcess::readyReadStandardOutput, readLines);
    const bool ended = child.waitForFinished(static_cast<int>(limit.count() * 1000));
    // Collects what is left in the pipe after the child has ended.
    readLines();
    if (!ended) {
        // Killed and then waited for, so that the child is gone before the exception leaves this
        // function.
        child.kill();
        child.waitForFinished();
        throw std::runtime_error("The probe " + probe.toStdString() + " did not end in time");
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        throw std::runtime_error("The probe " + probe.toStdString() + " failed");
    }
    return report;
}

QString Driver::ExistingProfile() {
    if (original_.isEmpty()) {
        original_ = NewFolder("profile");
        Run("prepare", {original_});
    }
    const QString copy = NewFolder(QString("profile-%1").arg(++copies_));
    // The trailing "/." copies the contents, hidden files included, into the folder just made
    // instead of nesting the original in it. Callers may change their copy, as the next one starts
    // from the original again.
    QProcess::execute("cp", {"-a", original_ + "/.", copy});
    return copy;
}

QString Driver::NewFolder(const QString& name) {
    const QString path = QDir(scratch).filePath(name);
    // Asking for the same name again empties the earlier folder.
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

int RunProbe(QStringList arguments) {
    const auto probe = Probes().find(arguments.value(0));
    if (probe == Probes().end()) {
        std::cerr << "No such probe" << std::endl;
        return 2;
    }
    const Report report = probe->second(arguments.mid(1));
    QJsonObject found;
    for (auto value = report.begin(); value != report.end(); ++value) {
        found.insert(value.key(), value.value());
    }
    // Compact JSON stays on one line, which the driver's line-by-line reading relies on.
    std::cout << "REPORT " << QJsonDocument(found).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    return 0;
}

void Mark(const char* name) {
    // endl flushes; left in the buffer of a pipe, the mark would reach the driver late and be
    // timed wrongly.
    std::cout << "MARK " << name << std::endl;
}

Seconds ProcessorTime() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return Seconds{static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9};
}

namespace {

double RollupMiB(const QString& field) {
    QFile rollup("/proc/self/smaps_rollup");
    if (!rollup.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // The anchor and the colon keep "Pss" from matching SwapPss or Pss_Anon. "Pss: 51200 kB" gives
    // 50; a field that is not found gives 0.
    const QRegularExpression line("^" + field + R"(:\s+(\d+) kB)", QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(rollup.readAll())).captured(1).toDouble() / 1024;
}

}  // namespace

double PssMiB() {
    return RollupMiB("Pss");
}

double RssMiB() {
    return RollupMiB("Rss");
}

int OtherProcessesMapping(const QString& library) {
    const QString self = QString::number(QCoreApplication::applicationPid());
    int count = 0;
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile maps("/proc/" + process + "/maps");
        // A process that has ended meanwhile, or whose maps may not be read, is left out of the
        // count.
        if (process != self && maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library.toUtf8())) {
            ++count;
        }
    }
    return count;
}

double Percentile(QList<double> samples, double share) {
    if (samples.isEmpty()) {
        return 0;
    }
    std::ranges::sort(samples);
    // Nearest rank, without interpolation: 100 samples at 0.95 give index 94, the 95th smallest.
    // The clamp covers a share of 0, which would give -1.
    const auto place = static_cast<qsizetype>(std::ceil(share * static_cast<double>(samples.size()))) - 1;
    return samples[std::clamp<qsizetype>(place, 0, samples.size() - 1)];
}

}  // namespace ovra::bench
