/*
 * Turns a console line into a change of one setting. The line is split into name and value, the
 * value is parsed according to the setting's kind and written into the stored object, and the
 * object is then registered again and its change announced. A value that cannot be parsed is
 * logged and leaves the setting as it was.
 */
#include "settings/SettingsCommand.h"

#include <QLocale>

#include "platform/Log.h"
#include "settings/Settings.h"

namespace ovra {
namespace {

std::optional<double> ParseNumber(const QString& text, bool whole) {
    // Numbers are read in the default locale. With `whole`, a fraction such as 2.5 is refused, not
    // rounded.
    bool parsed = false;
    const double number = whole ? QLocale().toInt(text, &parsed) : QLocale().toDouble(text, &parsed);
    return parsed && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

bool SetChoice(VariantsObj& choice, const QString& value) {
    // The text of a variant goes before an index: with the variants "30" and "60", the value "60"
    // picks the second. An index out of range is brought to the nearest end by `Set`.
    const auto index = choice.variants.contains(value) ? choice.variants.indexOf(value) : ParseNumber(value, true);
    if (!index) {
        Log::Info("Wrong syntax or no such variant in: " + choice.name);
        return false;
    }
    choice.Set(static_cast<int>(*index));
    return true;
}

template <typename Number>
bool SetNumber(Number& setting, const QString& value) {
    constexpr bool kWhole = std::is_same_v<Number, IntegerObj>;
    std::optional<double> number = ParseNumber(value, kWhole);
    if (value == "max" || value == "min") {
        number = value == "max" ? setting.max : setting.min;
    } else if (const auto percent = value.endsWith(u'%') ? ParseNumber(value.chopped(1), false) : std::nullopt) {
        // The limits are subtracted as doubles, because the difference of two ints could overflow.
        // 150% counts as 100%.
        const double share = std::clamp(*percent, 0.0, 100.0) * (static_cast<double>(setting.max) - setting.min) / 100;
        // The share is cut before `min` is added, so whole steps count up from `min`: for -5 to 0,
        // 50% gives -5 + 2 = -3, while cutting the sum -2.5 would give -2.
        number = setting.min + (kWhole ? std::trunc(share) : share);
    }
    number ? setting.Set(*number) : Log::Info("Wrong syntax!");
    return number.has_value();
}

bool SetValue(const QString& name, const QString& value) {
    // `GetType` has just found an object of the kind it returns, so the pointers below are not
    // null.
    switch (Settings::GetType(name)) {
        case SettingType::Variants:
            return SetChoice(*Settings::Get<VariantsObj>(name), value);
        case SettingType::Integer:
            return SetNumber(*Settings::Get<IntegerObj>(name), value);
        case SettingType::Float:
            return SetNumber(*Settings::Get<FloatObj>(name), value);
        case SettingType::Unit:
            return SetNumber(*Settings::Get<UnitObj>(name), value);
        case SettingType::InputField:
            Settings::Get<InputFieldObj>(name)->SetValue(value);
            return true;
        case SettingType::NoExist:
            break;
    }
    Log::Info("Unknown type.");
    return false;
}

}  // namespace

void SetSettingFromCommand(const QString& parameter) {
    const QString name = parameter.section(u' ', 0, 0);
    const QString value = parameter.section(u' ', 1, 1);
    const auto category = Settings::FindInCategories(name);
    if (name.isEmpty() || value.isEmpty()) {
        Log::Info("Wrong syntax");
    } else if (!category) {
        Log::Info("There is no such key in categories like: " + name);
    } else if (SetValue(name, value)) {
        // The override is needed because the object is already the stored one, and `Add` would
        // otherwise leave it alone and not signal `registered`. The default place keeps its row
        // where it was.
        Settings::Add(Settings::GetSettingObj(name), {.category = *category, .overrideIfExist = true});
        Settings::Instance()->ValueChanged(name);
    }
}

}  // namespace ovra
