// A symbol's record.
#include "data/symbols/Pictogram.h"

#include <charconv>

#include "framework/files/JsonRecords.h"
#include "framework/scene/CommonManager.h"
#include "platform/Preferences.h"

namespace ovra {
namespace {

/// The double that is written with the float's own digits: 0.4, not 0.4000000059604645.
double Widen(float value) {
    // Without a precision, std::to_chars writes the shortest text that reads back as the same
    // float, which fits easily into 32 characters.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double wide = value;
    std::from_chars(digits.data(), end, wide);
    return wide;
}

/// The name without its folder and extension.
QString BareName(const QString& path) {
    // Without a separator both searches give -1, so the cut starts at 0. "pics/cat.png" is cut at
    // 5 to "cat.png" and then to "cat"; without a dot, left(-1) keeps the whole name.
    const QString file = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    return file.left(file.lastIndexOf(u'.'));
}

template <typename T>
void ReadOptional(const Json& record, std::string_view key, std::optional<T>& field) {
    // A null leaves the optional empty, which keeps "not given" apart from an empty value.
    if (!Member(record, key).is_null()) {
        ReadField(record, key, field.emplace());
    }
}

}  // namespace

Pictogram::Pictogram(const Json& json) {
    ReadField(json, "id", id);
    ReadOptional(json, "name", name);
    ReadField(json, "description", description);
    ReadField(json, "adnotations", adnotations);
    ReadField(json, "image", image);
    ReadField(json, "image_treshold", image_treshold);
    ReadField(json, "Parents", Parents);
    ReadField(json, "Children", Children);
    ReadField(json, "visible", visible);
    ReadField(json, "type", type);
    ReadOptional(json, "imagesizes", imagesizes);
    ReadField(json, "oryginalID", oryginalID);
    ReadField(json, "author", author);
    ReadField(json, "version", version);

    // Needs `id`, so it comes after the fields are read. An own symbol, with a negative id, keeps
    // its image path as written.
    if (!IsCustom()) {
        image = BareName(image);
    }
}

// An unset name is written as an empty text and unset sizes as an empty list, so both count as
// given when the record is read back.
Json Pictogram::GetJson(bool noChildren, bool noParents) const {
    Json json{{"id", id},
              {"name", name.value_or(QString())},
              {"description", description},
              {"adnotations", adnotations},
              {"image", image},
              {"image_treshold", Widen(image_treshold)},
              {"Parents", Parents},
              {"Children", Children},
              {"visible", visible},
              {"type", type},
              {"imagesizes", imagesizes.value_or(QList<int>())},
              {"oryginalID", oryginalID},
              {"author", author},
              {"version", version}};
    // The key goes altogether, so a reader can tell left-out links from an empty list.
    if (noChildren) {
        json.erase("Children");
    }
    if (noParents) {
        json.erase("Parents");
    }
    return json;
}

// Changes this record alone: a table that holds the symbol under its former id is not updated
// here.
void Pictogram::SetOryginalID(int newID) {
    id = newID;
    oryginalID = newID;
    author = Preferences::GetString("USER_ID");
    version = CommonManager::GetUniqueString();
}

}  // namespace ovra
