#include <QDirIterator>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "platform/Preferences.h"

namespace ovra::bench {
namespace {

int CountFiles(const QString& folder) {
    int count = 0;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext(); files.next()) {
        ++count;
    }
    return count;
}

/// Signs a new profile in, in Polish, and waits until every picture of the vocabulary has been mirrored.
Report Prepare(const QStringList& arguments) {
    const ProfilePaths paths = ProfilePaths::Under(arguments.value(0));
    {
        const Preferences stored(paths.preferences);
        Preferences::SetString("Lang", "Polish");
    }
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    const int pictures = CountFiles(service::Service::ShippedVocabulary() + "/images");
    if (!WaitUntil([&] { return CountFiles(paths.data + "/Images") >= pictures; }, Seconds{300})) {
        throw std::runtime_error("The pictures were not mirrored");
    }
    return {{"pictures", pictures}};
}

const ProbeRegistration kPrepare("prepare", Prepare);

}  // namespace
}  // namespace ovra::bench
