#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/Vocabulary.h"
#include "data/Data.h"
#include "framework/files/IO.h"

namespace ovra::bench {
namespace {

constexpr std::array kCounts{2000, 20000};
/// Fresh processes for each count; the median is taken.
constexpr int kRuns = 5;
constexpr Seconds kSettle{2};

/// Loads a database of `count` symbols as the start does, in an app that has reached its home menu on the shipped
/// one: the stored document is read and checked, the model built with the user's layer, the pictures lent to the
/// folders again as after the mirror, and the next frame drawn.
Report LoadSymbols(const QStringList& arguments) {
    const QString profile = arguments.value(0);
    const int count = arguments.value(1).toInt();
    const QString document = ProfilePaths::Under(profile).data + "/Grown";
    if (!IO::SaveJson(document, GrownVocabulary(count))) {
        throw std::runtime_error("The database could not be written");
    }
    AppRun app(profile);
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    // Until the pictures of the home menu have been decoded on their threads.
    WaitFor(kSettle);

    QElapsedTimer clock;
    clock.start();
    const Seconds start = ProcessorTime();
    {
        std::optional<Database> database = ParseDatabase(IO::BytesFromFile(document).value_or(QByteArray()));
        if (!database) {
            throw std::runtime_error("The database was refused");
        }
        Data::Instance()->Load(std::move(*database));
    }
    Data::Instance()->RefreshPictures();
    app.WaitForNextFrame();
    const Seconds used = ProcessorTime() - start;
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    if (Data::Pictograms().Size() != count) {
        throw std::runtime_error("The model does not hold every symbol");
    }
    return {{"cpu_ms", used.count() * 1000}, {"wall_ms", wall}};
}

const ProbeRegistration kLoadSymbols("load-symbols", LoadSymbols);

/// Microseconds per symbol, the median of the runs.
std::pair<double, double> PerSymbol(Driver& driver, int count) {
    QList<double> processor;
    QList<double> wall;
    for (int run = 0; run < kRuns; ++run) {
        const Report report = driver.Run("load-symbols", {driver.ExistingProfile(), QString::number(count)});
        processor.append(report["cpu_ms"] * 1000 / count);
        wall.append(report["wall_ms"] * 1000 / count);
    }
    return {Percentile(processor, 0.5), Percentile(wall, 0.5)};
}

const FigureRegistration kFigure(4, [](Driver& driver) {
    const auto [few, fewWall] = PerSymbol(driver, kCounts[0]);
    const auto [many, manyWall] = PerSymbol(driver, kCounts[1]);
    return QList<Row>{{
        .figure = QString("Loading %1 symbols in 8 languages, per symbol").arg(kCounts[1]),
        .value = many,
        .floor = few,
        .unit = "µs",
        .limit = 1.3,
        .goal = "at most 1.3 x that of 2,000",
        .note = QString("processor time of reading the stored document, checking it, building the model with the "
                        "user's layer, lending pictures to folders and drawing the next frame, in an app at its home "
                        "menu; copies of the shipped vocabulary (names and forms in 8 languages, nouns, synonyms, "
                        "suggestions, the same pictures) under folders of their own; median of %1 fresh processes "
                        "for each count, the floor being %2 symbols. Wall time: %3 and %4 µs per symbol.")
                    .arg(kRuns)
                    .arg(kCounts[0])
                    .arg(fewWall, 0, 'f', 1)
                    .arg(manyWall, 0, 'f', 1),
    }};
});

}  // namespace
}  // namespace ovra::bench
