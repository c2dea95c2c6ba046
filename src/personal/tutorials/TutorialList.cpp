/*
 * Loads a folder's clip list in two passes: the first turns JSON records into units and drops
 * unusable ones with a warning, the second chooses among them by language. The choice needs the
 * complete first pass, as it depends on which names exist elsewhere in the list. ClockText and
 * Step are plain arithmetic and share no state with the loading.
 */
#include "personal/tutorials/TutorialList.h"

#include <QDir>
#include <QSet>

#include "framework/files/IO.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace ovra::tutorials {

QList<TutorialUnit> Load(const QString& folder, const QString& language) {
    const auto bytes = IO::BytesFromFile(QDir(folder).filePath(kListFile));
    if (!bytes || bytes->trimmed().isEmpty()) {
        return {};
    }
    const auto json = ParseJson(*bytes);
    // A file holding a bare `null` counts as an empty list, so it gives no warning.
    if (!json || !(json->is_array() || json->is_null())) {
        Log::Warning("The list of tutorials in " + folder + " cannot be read");
        return {};
    }
    QList<TutorialUnit> all;
    for (const Json& record : json->is_array() ? json->get_ref<const Json::array_t&>() : Json::array_t{}) {
        const auto name = AsText(Member(record, "name"));
        const auto file = AsText(Member(record, "file"));
        const QString clipLanguage = AsText(Member(record, "language")).value_or(QString());
        if (!name || !file || file->isEmpty()) {
            Log::Warning("A tutorial in " + folder + " has no name or file");
            continue;
        }
        // A clip names a file of its own folder, and nothing outside it.
        if (QDir::isAbsolutePath(*file) || QDir::cleanPath(*file).startsWith("..")) {
            Log::Warning("A tutorial in " + folder + " names a file outside it");
            continue;
        }
        // The cleaned path was the one checked: "a/../../b" folds to "../b" and is refused above,
        // while "a/../b" becomes "b" and is kept.
        all.append({*name, QDir(folder).filePath(QDir::cleanPath(*file)), clipLanguage});
    }
    // A clip filmed in the user's language, or for every language, takes the place of the English one.
    QSet<QString> own;
    // Names are gathered over the whole list first, because a clip in the user's language may
    // stand after the English one it replaces.
    for (const TutorialUnit& unit : std::as_const(all)) {
        if (unit.language.isEmpty() || unit.language == language) {
            own.insert(unit.name);
        }
    }
    QList<TutorialUnit> units;
    for (const TutorialUnit& unit : std::as_const(all)) {
        if (unit.language.isEmpty() || unit.language == language ||
            (unit.language == kFallbackLanguage && !own.contains(unit.name))) {
            units.append(unit);
        }
    }
    return units;
}

QString ClockText(qint64 milliseconds) {
    // A negative position counts as 0. 125000 ms gives 125 s, shown as "02:05".
    const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
    constexpr int kMinute = 60;
    return QString("%1:%2").arg(seconds / kMinute, 2, 10, QChar('0')).arg(seconds % kMinute, 2, 10, QChar('0'));
}

int Step(int current, int step, int count) {
    // C++ keeps the sign in a remainder, hence the added `count`: from 0 back by 1 among 5 gives
    // -1, then 4.
    return count <= 0 ? 0 : (((current + step) % count) + count) % count;
}

}  // namespace ovra::tutorials
