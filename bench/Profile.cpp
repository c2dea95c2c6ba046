#include "bench/Profile.h"

#include <QDirIterator>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/OnTheBoard.h"
#include "platform/Preferences.h"

namespace ovra::bench {

int CountFiles(const QString& folder) {
    int count = 0;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext(); files.next()) {
        ++count;
    }
    return count;
}

ProfilePaths NewPolishProfile(const QString& folder) {
    const ProfilePaths paths = ProfilePaths::Under(folder);
    const Preferences stored(paths.preferences);
    Preferences::SetString("Lang", "Polish");
    return paths;
}

namespace {

/// Signs a new profile in, in Polish, waits until every picture of the vocabulary has been mirrored, and opens the
/// board once, as a profile in use has: its grid has stored its settings since.
Report Prepare(const QStringList& arguments) {
    const ProfilePaths paths = NewPolishProfile(arguments.value(0));
    AppRun app(arguments.value(0));
    if (!app.WaitForHome()) {
        throw std::runtime_error("The home menu did not open");
    }
    const int pictures = CountFiles(service::Service::ShippedVocabulary() + "/images");
    if (!WaitUntil([&] { return CountFiles(paths.data + "/Images") >= pictures; }, Seconds{300})) {
        throw std::runtime_error("The pictures were not mirrored");
    }
    if (!OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    return {{"pictures", pictures}};
}

const ProbeRegistration kPrepare("prepare", Prepare);

}  // namespace
}  // namespace ovra::bench
