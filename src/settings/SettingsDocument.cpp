/*
 * Converts the settings document to and from JSON and looks up its settings and categories. The
 * file has one table for each kind of setting, plus the categories, whose rows refer to settings
 * by name and type. Reading passes the records through `Put`, so duplicates are settled there, and
 * writing walks the same `kTables`, so both directions agree on the keys.
 */
#include "settings/SettingsDocument.h"

#include "framework/files/JsonRecords.h"

namespace ovra {
namespace {

constexpr std::array<std::pair<SettingType, const char*>, 5> kTables{{{SettingType::Variants, "Variants"},
                                                                      {SettingType::Integer, "Integers"},
                                                                      {SettingType::Float, "Floats"},
                                                                      {SettingType::Unit, "Units"},
                                                                      {SettingType::InputField, "InputFields"}}};

const Json::array_t& ArrayOrNothing(const Json& json, const char* key, bool* passedOver) {
    // Static, because a reference into it may be returned.
    static const Json nothing;
    const Json& member = Member(json, key);
    // Null counts as an empty table and is not reported, since `GetJson` writes an empty one that
    // way. The flag is set but never cleared, so one flag can serve all tables of a document.
    if (!member.is_array() && !member.is_null() && passedOver) {
        *passedOver = true;
    }
    return Elements(member.is_array() ? member : nothing);
}

SettingsOrder ReadEntry(const Json& element) {
    // An entry may also be stored as the text of its record.
    const Json record = element.is_string() ? ParseJson(element.get<std::string>()).value_or(Json()) : element;
    SettingsOrder entry;
    int type = 0;
    ReadField(record, "name", entry.name);
    ReadField(record, "type", type);
    // The file holds the type as a number, 2 for `Float`, so the order of the values in
    // `SettingType` is part of the file format.
    entry.type = static_cast<SettingType>(type);
    return entry;
}

template <typename List, typename Test>
auto FindIf(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

int SettingsCategory::PlaceOf(const QString& name) const {
    // The name alone is compared, not the kind.
    const auto found = std::ranges::find(list, name, &SettingsOrder::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

SettingsDocument SettingsDocument::FromJson(const Json& json, bool* passedOver) {
    SettingsDocument document;
    for (const Json& record : ArrayOrNothing(json, "Categories", passedOver)) {
        SettingsCategory category;
        ReadField(record, "categoryName", category.categoryName);
        std::ranges::transform(ArrayOrNothing(record, "list", passedOver), std::back_inserter(category.list),
                               ReadEntry);
        // A repeated category moves to its later position: A, B, A leaves B and then the second A.
        document.categories.removeIf(
            [&](const SettingsCategory& known) { return known.categoryName == category.categoryName; });
        document.categories.append(category);
    }
    for (const auto& [type, key] : kTables) {
        for (const Json& record : ArrayOrNothing(json, key, passedOver)) {
            // Here a repeated setting keeps the earlier position and takes the later content.
            // Settings of one name but different kinds both stay.
            document.Put(SettingObj::FromJson(type, record, passedOver));
        }
    }
    return document;
}

Json SettingsDocument::GetJson() const {
    Json json;
    for (const auto& [type, key] : kTables) {
        // This creates the key even if no setting follows; the value is then null, and the first
        // `push_back` makes it an array.
        Json& table = json[key];
        for (const auto& setting : settings) {
            if (setting->Type() == type) {
                table.push_back(setting->GetJson());
            }
        }
    }
    Json& table = json["Categories"];
    for (const SettingsCategory& category : categories) {
        Json list;
        for (const SettingsOrder& entry : category.list) {
            list.push_back(Json{{"name", entry.name}, {"type", entry.type}});
        }
        table.push_back(Json{{"categoryName", category.categoryName}, {"list", list}});
    }
    return json;
}

std::shared_ptr<SettingObj> SettingsDocument::Find(SettingType type, const QString& name) const {
    const auto* found =
        FindIf(settings, [&](const auto& setting) { return setting->name == name && setting->Type() == type; });
    return found ? *found : nullptr;
}

void SettingsDocument::Put(std::shared_ptr<SettingObj> setting) {
    // `setting` must not be null. If `Find` returns null, no element equals it and the place is
    // -1, which appends.
    const qsizetype place = settings.indexOf(Find(setting->Type(), setting->name));
    (place < 0 ? settings.emplace_back() : settings[place]) = std::move(setting);
}

SettingsCategory* SettingsDocument::FindCategory(const QString& categoryName) {
    return FindIf(categories, [&](const SettingsCategory& category) { return category.categoryName == categoryName; });
}

SettingsCategory* SettingsDocument::CategoryOf(const QString& name) {
    return FindIf(categories, [&](const SettingsCategory& category) { return category.PlaceOf(name) >= 0; });
}

}  // namespace ovra
