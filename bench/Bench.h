#pragma once

#include <functional>

#include <QMap>
#include <QStringList>

#include "platform/FrameLoop.h"

// The benchmark program. The driver runs each measurement as a probe in a process of its own, so that nothing that an
// earlier one loaded or cached is counted, and prints one table of figures against their floors.
namespace ovra::bench {

/// What one probe found: named numbers.
using Report = QMap<QString, double>;
using Probe = Report (*)(const QStringList& arguments);

/// Makes a probe known by its name. Defined at namespace scope beside the probe.
struct ProbeRegistration {
    ProbeRegistration(const char* name, Probe probe);
};

/// One row of the table: a figure, the floor that it is measured against in the same run, and the goal.
struct Row {
    QString figure;
    double value = 0;
    /// None where the goal is absolute.
    std::optional<double> floor;
    QString unit;
    /// The largest value, or the largest ratio to the floor, that meets the goal.
    double limit = 0;
    QString goal;
    QString note;

    [[nodiscard]] double Ratio() const { return floor ? value / *floor : value; }
    [[nodiscard]] bool Meets() const { return Ratio() <= limit; }
};

class Driver;
using Figure = std::function<QList<Row>(Driver&)>;

/// Adds rows to the table; the rows come in the order of `place`.
struct FigureRegistration {
    FigureRegistration(int place, Figure figure);
};

/// Runs the probes and hands out profiles.
class Driver {
public:
    /// Runs the probe in a child process. A line "MARK <name>" that the child prints adds `mark_<name>`, the
    /// milliseconds from the start of the child until the line arrived. Throws when the child fails.
    Report Run(const QString& probe, const QStringList& arguments = {}, Seconds limit = Seconds{900});
    /// A copy of a signed-in profile whose pictures have all been mirrored, made once per run.
    QString ExistingProfile();
    /// An empty folder of its own.
    QString NewFolder(const QString& name);

    QString scratch;
    /// How many times a figure that takes a percentile repeats its step.
    int repeats = 100;

private:
    QString original_;
    int copies_ = 0;
};

/// Runs the probe that the first argument names with the rest, in a process that has made its application object,
/// and prints its report for the driver. Answers the exit code.
int RunProbe(QStringList arguments);

/// Prints the line that hands a number to the driver; `Report` values are printed by the probe's caller.
void Mark(const char* name);

/// The processor time of this process so far.
[[nodiscard]] Seconds ProcessorTime();
/// The proportional set size of this process, in mebibytes: each page shared with other processes counts in part.
[[nodiscard]] double PssMiB();
/// The resident set size of this process, in mebibytes: each page counts whole, whoever else maps it.
[[nodiscard]] double RssMiB();
/// The processes other than this one that map a library whose file name contains `library`.
[[nodiscard]] int OtherProcessesMapping(const QString& library);
/// The value below which `share` of the samples lie; 0 for none.
[[nodiscard]] double Percentile(QList<double> samples, double share);

}  // namespace ovra::bench
