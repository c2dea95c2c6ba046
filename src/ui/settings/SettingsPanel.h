#pragma once

#include <QCollator>

#include "ui/settings/CatPanel.h"
#include "ui/shell/MenuAction.h"

namespace ovra {

/// Mirrors the registry as categories of rows, and confirms or takes back what the user did in them.
class SettingsPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the settings screen")
    /// In the alphabetical order of the language in which each was added.
    Q_PROPERTY(QList<ovra::CatPanel*> categories READ Categories NOTIFY categoriesChanged)
    Q_PROPERTY(ovra::CatPanel* current READ Current NOTIFY currentChanged)
    /// What a carer opens from the settings, under the rows of the carer's category.
    Q_PROPERTY(QList<ovra::MenuAction*> carerTools READ CarerTools NOTIFY carerToolsChanged)

public:
    /// Makes the rows and from then on follows the registry. Only the first call counts.
    void Build();

    void Open();
    void Cancel();
    void SaveAndClose();

    Q_INVOKABLE void ShowCategory(const QString& categoryName);
    void SetActiveMenuElement(const QString& name, bool active);
    /// Gives a category, which need not be in the registry, a page of its own such as "qrc:/Ovra/Ui/Page.qml".
    void SetCustomCategory(const QString& categoryName, const QString& qml);
    /// A button under the carer's settings: another screen or panel that only a carer needs. `caption` is a Polish
    /// source.
    MenuAction& AddCarerTool(const QString& icon, const QString& caption, VoidMethod action);
    /// Runs a tool of `carerTools`, leaving the settings with what was changed in them.
    Q_INVOKABLE void RunCarerTool(ovra::MenuAction* tool);

    [[nodiscard]] const QList<CatPanel*>& Categories() const { return categories_; }
    [[nodiscard]] CatPanel* Current() const { return current_; }
    [[nodiscard]] const QList<MenuAction*>& CarerTools() const { return carerTools_; }
    /// Null when the setting has none.
    [[nodiscard]] InstanceSet* Row(const QString& name) const { return instances_.value(name); }

signals:
    void categoriesChanged();
    void currentChanged();
    void carerToolsChanged();

private:
    /// False when a category lists a setting that does not exist.
    bool Synchronize();
    [[nodiscard]] InstanceSet* RowFor(const std::shared_ptr<SettingObj>& setting);
    CatPanel& InstantiateCategory(const QString& categoryName);
    void DropEmptyCategories();
    /// In the alphabet of the language, from the panel's first opening on.
    void SortCategories();
    [[nodiscard]] static QCollator Alphabet();
    [[nodiscard]] CatPanel* FindCategory(const QString& categoryName) const;
    void Refresh();
    void ShowFirstCategory();

    QMap<QString, InstanceSet*> instances_;
    /// The names in `instances_`, in the order of the registry.
    QStringList order_;
    QList<CatPanel*> categories_;
    bool sorted_ = false;
    QList<MenuAction*> carerTools_;
    CatPanel* current_ = nullptr;
    bool initialized_ = false;
};

}  // namespace ovra
