/*
 * Turns the JSON of the community's web methods into typed records, checking each field on the
 * way. A record that lacks something essential yields nothing, while lesser fields fall back to a
 * default. Lists are read element by element, so one bad record costs only itself. Nested records
 * are read by the same functions: a category reads its resources, and a resource its files.
 */
#include "web/community/CloudRecords.h"

#include <cmath>

#include "platform/Log.h"

namespace ovra {
namespace {

/// A number that travels as decimal text, or as a JSON number.
std::optional<double> NumberOf(const Json& json) {
    if (json.is_string()) {
        bool isNumber = false;
        const double value = AsText(json)->trimmed().toDouble(&isNumber);
        return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }
    return AsNumber(json);
}

template <typename Record>
QList<Record> ReadList(const Json& json) {
    QList<Record> records;
    if (!json.is_array()) {
        return records;
    }
    for (const Json& element : json) {
        if (std::optional<Record> record = Record::FromJson(element)) {
            records.append(std::move(*record));
        } else {
            Log::Info("A record of the service was left out: " + QString::fromUtf8(WriteJson(element).left(200)));
        }
    }
    return records;
}

}  // namespace

std::optional<ResourceFile> ResourceFile::FromJson(const Json& json) {
    const auto url = AsText(Member(json, "url"));
    if (!url || url->isEmpty()) {
        return std::nullopt;
    }
    ResourceFile file{.id = AsInt(Member(json, "id")).value_or(0),
                      .type = AsInt(Member(json, "type")).value_or(0),
                      .name = AsText(Member(json, "name")).value_or(QString()),
                      .url = *url};
    // Only the last segment counts: "v1.2/abc" becomes "v1.2/abc.dat", and "v1/abc.png" stays as
    // it is.
    if (!file.url.section(u'/', -1).contains(u'.')) {
        file.url += ".dat";
    }
    return file;
}

std::optional<ServerResource> ServerResource::FromJson(const Json& json) {
    ServerResource resource;
    // Pairs each key with the field it fills. All eight must be present as text, or the whole
    // record is refused.
    const std::pair<const char*, QString*> texts[] = {
        {"id", &resource.id},       {"name", &resource.name},     {"description", &resource.description},
        {"icon", &resource.icon},   {"splash", &resource.splash}, {"type", &resource.type},
        {"price", &resource.price}, {"hash", &resource.hash},
    };
    for (const auto& [key, field] : texts) {
        const auto text = AsText(Member(json, key));
        if (!text) {
            return std::nullopt;
        }
        *field = *text;
    }
    // A size that is missing or null keeps the default "0"; one that is present but no number
    // refuses the record.
    if (const Json& size = Member(json, "size"); !size.is_null()) {
        if (!NumberOf(size)) {
            return std::nullopt;
        }
        // Text stays as it was sent, only trimmed. A JSON number is written without decimals or
        // exponent, so 1048576.0 becomes "1048576". `AsNumber` holds a value here, as `NumberOf`
        // has just returned its result.
        resource.size = size.is_string() ? AsText(size)->trimmed() : QString::number(*AsNumber(size), 'f', 0);
    }
    if (const Json& grade = Member(json, "grade"); grade.is_object()) {
        for (const auto& [key, field] : {std::pair{"count", &resource.gradeCount}, {"sum", &resource.gradeSum}}) {
            if (const Json& value = Member(grade, key); !value.is_null()) {
                const auto number = NumberOf(value);
                if (!number) {
                    return std::nullopt;
                }
                *field = static_cast<float>(*number);
            }
        }
        // Guards the division: a sum of 18 over a count of 4 gives 4.5, and an ungraded resource
        // keeps an average of 0.
        if (resource.gradeCount > 0 && resource.gradeSum > 0) {
            resource.gradeAvg = resource.gradeSum / resource.gradeCount;
        }
    }
    QString firstThumbnail;
    if (const Json& files = Member(json, "files"); files.is_array()) {
        for (const Json& element : files) {
            // Reads the url from the raw element, before `ResourceFile::FromJson` may add ".dat":
            // for "a/b" the icon is "a/b" while the file's url is "a/b.dat". A thumbnail without a
            // url leaves the place to the next one.
            if (firstThumbnail.isEmpty() && AsInt(Member(element, "type")) == int(CloudFileType::Thumbnail)) {
                firstThumbnail = AsText(Member(element, "url")).value_or(QString());
            }
            if (std::optional<ResourceFile> file = ResourceFile::FromJson(element)) {
                resource.files.append(std::move(*file));
            }
        }
    }
    if (resource.icon.isEmpty()) {
        resource.icon = firstThumbnail;
    }
    return resource;
}

QList<ServerResource> ServerResource::ListFromJson(const Json& json) {
    return ReadList<ServerResource>(json);
}

// "3" gives `Task`; "7" and "abc" give nothing. The range check relies on the codes running
// without a gap from `Table` to `Symbol`, so a code added outside those two has to widen it.
std::optional<CloudResourceType> ServerResource::Type() const {
    bool isNumber = false;
    const int code = type.toInt(&isNumber);
    return isNumber && code >= int(CloudResourceType::Table) && code <= int(CloudResourceType::Symbol)
               ? std::optional(CloudResourceType(code))
               : std::nullopt;
}

// The pointer leads into `files`, so it holds only as long as this record lives and its list is
// not changed.
const ResourceFile* ServerResource::FirstFile(CloudFileType type) const {
    const auto found = std::ranges::find(files, int(type), &ResourceFile::type);
    return found == files.end() ? nullptr : &*found;
}

// Differs from `FirstFile` only when several files share the role: the search runs from the end.
// The pointer is bound to `files` in the same way.
const ResourceFile* ServerResource::LastFile(CloudFileType type) const {
    const auto found = std::ranges::find(files | std::views::reverse, int(type), &ResourceFile::type);
    return found == files.rend() ? nullptr : &*found;
}

void ResourcesComplex::Resume() const {
    for (const QString& key : objects.keys()) {
        Log::Info(key);
    }
}

std::optional<ContactRecord> ContactRecord::FromJson(const Json& json) {
    const auto id = AsInt(Member(json, "id"));
    if (!id) {
        return std::nullopt;
    }
    ContactRecord contact{.id = *id,
                          .name = AsText(Member(json, "name")).value_or(QString()),
                          .pushid = AsText(Member(json, "pushid")).value_or(QString()),
                          .avatar = AsText(Member(json, "avatar")).value_or(QString())};
    // A bad avatar name, such as "../x.png", costs the contact its picture but not its place in
    // the list.
    if (!contact.avatar.isEmpty() && !IsPlainFileName(contact.avatar)) {
        Log::Info("An avatar's name was left out: " + contact.avatar);
        contact.avatar.clear();
    }
    return contact;
}

QList<ContactRecord> ContactRecord::ListFromJson(const Json& json) {
    return ReadList<ContactRecord>(json);
}

bool IsPlainFileName(const QString& name) {
    static constexpr qsizetype kLongestName = 200;
    // Refuses separators, the colon and control characters, as well as hidden names: "photo.png"
    // passes, "a/b.png" and ".photo" do not. The length is counted in UTF-16 units.
    return !name.isEmpty() && name.size() <= kLongestName && name != "." && name != ".." && !name.startsWith(u'.') &&
           std::ranges::none_of(name, [](QChar c) { return c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32; });
}

std::optional<CloudStatus> CloudStatus::FromJson(const Json& json) {
    const auto maxSpace = NumberOf(Member(json, "maxSpace"));
    const auto space = NumberOf(Member(json, "space"));
    // Both totals are required, whereas a missing or unreadable share of the messages counts as 0.
    if (!maxSpace || !space) {
        return std::nullopt;
    }
    return CloudStatus{*maxSpace, *space, NumberOf(Member(json, "messages_space")).value_or(0)};
}

QList<ResourceCategory> ResourceCategory::ListFromJson(const Json& json) {
    QList<ResourceCategory> categories;
    if (!json.is_array()) {
        return categories;
    }
    for (const Json& element : json) {
        // A category without a name is skipped with no log entry. One whose resources are missing
        // or no array stays, with an empty list.
        if (const auto name = AsText(Member(element, "name"))) {
            categories.append({*name, ServerResource::ListFromJson(Member(element, "resources"))});
        }
    }
    return categories;
}

}  // namespace ovra
