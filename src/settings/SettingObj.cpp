/*
 * Converts settings to JSON records and back. FromJson builds a blank object of the wanted type,
 * fills the fields common to all settings and leaves the rest to the type's own Read; GetJson
 * mirrors this with Write. A field added to a type therefore has to appear in both its Read and
 * its Write. Passwords are held and stored as hashes, and only Matches compares them with typed
 * text.
 */
#include "settings/SettingObj.h"

#include "framework/encryption/PasswordHash.h"
#include "framework/files/JsonRecords.h"
#include "platform/Log.h"

namespace ovra {
namespace {

std::shared_ptr<SettingObj> Blank(SettingType type) {
    switch (type) {
        case SettingType::Variants:
            // One empty variant as a placeholder, because the constructor throws on an empty list;
            // Read replaces it.
            return std::make_shared<VariantsObj>(QString(), QStringList{""});
        case SettingType::Integer:
            return std::make_shared<IntegerObj>(QString(), 0, 0, 0);
        case SettingType::Float:
            return std::make_shared<FloatObj>(QString(), 0, 0, 0, QString());
        case SettingType::Unit:
            return std::make_shared<UnitObj>(QString(), 0, 0, 0, QString(), QString());
        // Any type not named above is read as an input field.
        default:
            return std::make_shared<InputFieldObj>(QString(), QString(), InputFieldObj::InputFieldType::Standard,
                                                   QString());
    }
}

}  // namespace

// `passedOver` may be null. It is set when "parents" is present but not an array; the setting is
// then still returned, without conditions. A choice without variants makes this throw, through
// VariantsObj::Read.
std::shared_ptr<SettingObj> SettingObj::FromJson(SettingType type, const Json& record, bool* passedOver) {
    std::shared_ptr<SettingObj> setting = Blank(type);
    ReadField(record, "name", setting->name);
    ReadField(record, "version", setting->version);
    ReadField(record, "getExternalTranslation", setting->getExternalTranslation);
    ReadField(record, "externalName", setting->externalName);
    if (const Json& conditions = Member(record, "parents"); conditions.is_array()) {
        for (const Json& condition : conditions) {
            ExpectedParent& parent = setting->parents.emplace_back();
            ReadField(condition, "parentName", parent.parentName);
            ReadField(condition, "parentExpectedValues", parent.parentExpectedValues);
        }
    } else if (!conditions.is_null() && passedOver) {
        *passedOver = true;
    }
    // Runs last and through the virtual method, so each type adds its own fields to the common
    // ones.
    setting->Read(record);
    return setting;
}

Json SettingObj::GetJson() const {
    Json record{{"name", name},
                {"type", Type()},
                {"version", version},
                {"getExternalTranslation", getExternalTranslation},
                {"externalName", externalName}};
    Write(record);
    // An input field's conditions stay out of the record, so one that is read back has none until
    // the code registers it with them again. For the other types "parents" appears only when there
    // is a condition, and FromJson takes its absence as none.
    if (Type() != SettingType::InputField) {
        for (const ExpectedParent& parent : parents) {
            record["parents"].push_back(
                Json{{"parentName", parent.parentName}, {"parentExpectedValues", parent.parentExpectedValues}});
        }
    }
    return record;
}

VariantsObj::VariantsObj(QString name, QStringList variants, int current, Parents parents)
    : SettingObj(std::move(name), std::move(parents)), variants(std::move(variants)) {
    // Needs `this->`, since the parameter of the same name has already been moved from.
    if (this->variants.isEmpty()) {
        Log::Error("Created variants list " + this->name + " is null");
        throw std::invalid_argument("A choice needs variants");
    }
    Set(current);
}

void VariantsObj::Read(const Json& record) {
    // Throws when "variants" is missing, is not an array or is empty, which upholds the
    // constructor's rule that a choice has at least one variant.
    std::ignore = record.at("variants").at(0);
    ReadField(record, "variants", variants);
    ReadField(record, "current", current);
    // A stored index past the list is kept: it may mean a choice that the list does not offer, as the stored gaze
    // access method does, and whoever registers the setting decides what becomes of it.
    current = std::max(current, 0);
}

void VariantsObj::Write(Json& record) const {
    record.update({{"variants", variants}, {"current", current}});
}

void IntegerObj::Read(const Json& record) {
    ReadField(record, "min", min);
    ReadField(record, "max", max);
    ReadField(record, "value", value);
}

void IntegerObj::Write(Json& record) const {
    record.update({{"min", min}, {"max", max}, {"value", value}});
}

void FloatObj::Read(const Json& record) {
    ReadField(record, "min", min);
    ReadField(record, "max", max);
    ReadField(record, "value", value);
    ReadField(record, "format", format);
}

void FloatObj::Write(Json& record) const {
    record.update({{"min", min}, {"max", max}, {"value", value}, {"format", format}});
}

void UnitObj::Read(const Json& record) {
    // The base reads the range, value and format; without this call they would keep the zeros and
    // the empty text from Blank.
    FloatObj::Read(record);
    ReadField(record, "unit", unit);
}

void UnitObj::Write(Json& record) const {
    FloatObj::Write(record);
    record["unit"] = unit;
}

InputFieldObj::InputFieldObj(QString name, const QString& text, InputFieldType inputFieldType, QString placeholder,
                             Parents parents)
    : SettingObj(std::move(name), std::move(parents)),
      inputFieldType(inputFieldType),
      placeholder(std::move(placeholder)) {
    // Runs after the initializers have set the type, on which StoredForm depends.
    SetValue(text);
}

QString InputFieldObj::StoredForm(const QString& text) const {
    // An empty password stays empty instead of becoming a hash, because an empty value is how the
    // access lock recognizes that there is no password.
    return inputFieldType == InputFieldType::Password && !text.isEmpty() ? PasswordHash::Make(text) : text;
}

bool InputFieldObj::Matches(const QString& typed) const {
    if (inputFieldType != InputFieldType::Password) {
        return typed == value;
    }
    // An empty stored value matches nothing, not even empty input, so a missing password cannot be
    // met by typing nothing.
    return !value.isEmpty() && PasswordHash::Matches(typed, value);
}

void InputFieldObj::Read(const Json& record) {
    int kind = 0;
    ReadField(record, "inputFieldType", kind);
    inputFieldType = static_cast<InputFieldType>(kind);
    // Read straight into the field, as the record already holds the stored form; hashing it once
    // more would make the right password fail.
    ReadField(record, "value", value);
    ReadField(record, "placeholder", placeholder);
}

void InputFieldObj::Write(Json& record) const {
    // The type goes out as a number, which Read takes back as an int, and a password's value goes
    // out as its hash.
    record.update({{"inputFieldType", inputFieldType}, {"value", value}, {"placeholder", placeholder}});
}

}  // namespace ovra
