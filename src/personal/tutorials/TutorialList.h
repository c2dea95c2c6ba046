#pragma once

#include <QList>
#include <QString>

// The list of tutorial clips, read from the data file that comes with them.
namespace ovra {

/// One clip of the list.
struct TutorialUnit {
    /// A Polish source, translated when it is shown.
    QString name;
    /// The clip's whole path.
    QString file;
    /// The language that the clip speaks or shows, or empty when it serves every language.
    QString language;

    bool operator==(const TutorialUnit&) const = default;
};

namespace tutorials {

/// The data file's name within the clips' folder.
inline const QString kListFile = "tutorials.json";

/// The language whose clips stand in for those that another language lacks.
inline const QString kFallbackLanguage = "English";

/// The clips of `folder` for the interface language `language`, in the file's order: those for every language, those
/// of `language`, and the English one of each clip name that has none in `language`. A missing or empty list is no
/// fault: it gives no clips. A file that cannot be read gives none either, with a warning.
[[nodiscard]] QList<TutorialUnit> Load(const QString& folder, const QString& language);

/// "mm:ss" of a position; the minutes go past 99 when they must.
[[nodiscard]] QString ClockText(qint64 milliseconds);

/// The clip after or before `current`, wrapping at both ends. 0 for an empty list.
[[nodiscard]] int Step(int current, int step, int count);

}  // namespace tutorials
}  // namespace ovra
