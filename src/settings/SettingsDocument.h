#pragma once

#include "settings/SettingObj.h"

namespace ovra {

/// One row of a category.
struct SettingsOrder {
    QString name;
    SettingType type = SettingType::Variants;
};

struct SettingsCategory {
    /// Its settings are stored but never shown.
    static inline const QString kHidden = "hidden";

    QString categoryName;
    QList<SettingsOrder> list;

    /// -1 when it does not list the setting.
    [[nodiscard]] int PlaceOf(const QString& name) const;
};

/// The content of the settings file, and of the default settings.
struct SettingsDocument {
    QList<std::shared_ptr<SettingObj>> settings;
    QList<SettingsCategory> categories;

    /// Throws a JSON error when an element cannot be read. Of two with one name, the later holds. A table or a list of
    /// the wrong kind is passed over, and `passedOver` is then set.
    [[nodiscard]] static SettingsDocument FromJson(const Json& json, bool* passedOver = nullptr);
    [[nodiscard]] Json GetJson() const;

    [[nodiscard]] std::shared_ptr<SettingObj> Find(SettingType type, const QString& name) const;
    /// In the place of the setting of that kind and name, or at the end.
    void Put(std::shared_ptr<SettingObj> setting);

    [[nodiscard]] SettingsCategory* FindCategory(const QString& categoryName);
    /// The first category that lists the setting.
    [[nodiscard]] SettingsCategory* CategoryOf(const QString& name);
};

}  // namespace ovra
