/*
 * Turns the settings registry into rows grouped by category, and keeps both in step with it
 * through the signals connected in Build. Synchronize rebuilds the lists, reusing rows where it
 * can, and ends in Refresh, which settles what is visible and which category is current. Open
 * records the entry values, Cancel returns the rows to them, and SaveAndClose confirms the rows
 * and saves. Rows and categories are children of the panel and leave through deleteLater, so a
 * pointer held during an update does not dangle at once.
 */
#include "ui/settings/SettingsPanel.h"

#include <QCollator>

#include "platform/Log.h"
#include "settings/Settings.h"
#include "settings/language/Lang.h"
#include "ui/settings/rows/RowFactory.h"

namespace ovra {
namespace {

/// The category of the access lock and of the other settings that are a carer's.
constexpr auto kCarerCategory = "access";

// Relies on the order of the enum: a type placed from Variants up to, but not including, NoExist
// gets a row.
bool HasRow(SettingType type) {
    return type >= SettingType::Variants && type < SettingType::NoExist;
}

}  // namespace

void SettingsPanel::Build() {
    // The flag is set before the work starts, so a call made while building returns at once.
    if (std::exchange(initialized_, true)) {
        return;
    }
    Settings* settings = Settings::Instance();
    Settings::RemoveEmptyCategories();
    if (!Synchronize()) {
        Log::Warning("Settings error. Repairing...");
        settings->RemoveConfigFile();
    }
    // Connected after the first Synchronize, so that run is not repeated by signals it might cause
    // itself.
    connect(settings, &Settings::registered, this, &SettingsPanel::Synchronize);
    connect(settings, &Settings::removed, this, &SettingsPanel::Synchronize);
    connect(settings, &Settings::valueChanged, this, &SettingsPanel::Refresh);
    Lang::AddListener(this, [this] { Refresh(); });
}

void SettingsPanel::Open() {
    Build();
    SortCategories();
    for (InstanceSet* row : std::as_const(instances_)) {
        row->Remember();
    }
    Refresh();
    emit Settings::Instance()->panelOpened();
}

void SettingsPanel::Cancel() {
    // A copy, as listeners may add and remove settings meanwhile.
    for (const QString& name : QStringList(order_)) {
        // Looked up again by name, since a listener to an earlier row may have removed this one.
        if (InstanceSet* row = Row(name)) {
            row->Cancel();
        }
    }
    emit Settings::Instance()->panelDeclined();
}

void SettingsPanel::SaveAndClose() {
    // Confirms from the last row to the first, over a copy of the names. After Cancel, a row that
    // has its entry value back announces nothing here.
    for (const QString& name : QStringList(order_.crbegin(), order_.crend())) {
        if (InstanceSet* row = Row(name)) {
            row->Accept();
        }
    }
    Settings::Instance()->SaveSelf();
}

void SettingsPanel::ShowCategory(const QString& categoryName) {
    // A name without a category gives null, which then becomes the current category.
    CatPanel* category = FindCategory(categoryName);
    if (std::exchange(current_, category) != category) {
        emit currentChanged();
    }
}

void SettingsPanel::SetActiveMenuElement(const QString& name, bool active) {
    if (InstanceSet* row = Row(name)) {
        row->SetActive(active);
        Refresh();
    }
}

void SettingsPanel::SetCustomCategory(const QString& categoryName, const QString& qml) {
    // Creates the category if needed. Its content then keeps DropEmptyCategories from removing it,
    // even without rows.
    CatPanel& category = InstantiateCategory(categoryName);
    category.SetContent(qml);
    emit category.changed();
}

MenuAction& SettingsPanel::AddCarerTool(const QString& icon, const QString& caption, VoidMethod action) {
    auto* tool = new MenuAction(icon, caption, std::move(action), this);
    carerTools_.append(tool);
    emit carerToolsChanged();
    // One page shows the whole list of tools, so only the first tool has to install it.
    if (carerTools_.size() == 1) {
        SetCustomCategory(kCarerCategory, "qrc:/Ovra/Ui/settings/CarerTools.qml");
    }
    return *tool;
}

void SettingsPanel::RunCarerTool(MenuAction* tool) {
    if (carerTools_.contains(tool)) {
        tool->Run();
    }
}

bool SettingsPanel::Synchronize() {
    bool complete = true;
    // Collected apart from instances_, which must keep the old rows until the loop ends because
    // RowFor looks there for one to reuse.
    QMap<QString, InstanceSet*> instances;
    QHash<CatPanel*, QList<InstanceSet*>> rows;
    order_.clear();
    for (const SettingsCategory& category : Settings::Categories()) {
        for (const SettingsOrder& entry : category.list) {
            // A setting listed twice keeps the place of its first listing. Skipped entries do not
            // make the result incomplete.
            if (category.categoryName == SettingsCategory::kHidden || !HasRow(entry.type) ||
                instances.contains(entry.name)) {
                continue;
            }
            if (const auto setting = Settings::Get(entry.type, entry.name)) {
                instances[entry.name] = RowFor(setting);
                rows[&InstantiateCategory(category.categoryName)].append(instances[entry.name]);
                order_.append(entry.name);
            } else {
                complete = false;
            }
        }
    }
    // Row now searches the new map, so a row that was replaced or whose setting is gone no longer
    // matches and is let go. The categories still point to it until SetRows below, which deferred
    // deletion allows.
    for (const auto& [name, row] : std::exchange(instances_, instances).toStdMap()) {
        if (Row(name) != row) {
            row->deleteLater();
        }
    }
    for (CatPanel* category : std::as_const(categories_)) {
        // A category without rows this time gets an empty list. This must come before
        // DropEmptyCategories, which judges by the new rows.
        category->SetRows(rows.value(category));
    }
    DropEmptyCategories();
    Refresh();
    return complete;
}

InstanceSet* SettingsPanel::RowFor(const std::shared_ptr<SettingObj>& setting) {
    // Made first to learn which class suits the setting now. If a choice between "yes" and "no"
    // gains a third variant, the classes differ and the old switch is not reused. A reused row
    // keeps its entry value, while a new one starts from the present value.
    std::unique_ptr<InstanceSet> made = MakeRow(setting);
    if (InstanceSet* row = Row(setting->name); row && row->metaObject() == made->metaObject()) {
        row->Rebind(setting);
        return row;
    }
    made->Remember();
    made->setParent(this);
    return made.release();
}

CatPanel& SettingsPanel::InstantiateCategory(const QString& categoryName) {
    if (CatPanel* known = FindCategory(categoryName)) {
        return *known;
    }
    auto* category = new CatPanel(categoryName, this);
    if (sorted_) {
        const QCollator alphabet = Alphabet();
        const auto sortsLater = [&](const CatPanel* other) { return alphabet(category->Label(), other->Label()); };
        // Goes before the first label that sorts later, or at the end if there is none: between
        // "A" and "C", a new "B" lands before "C".
        categories_.insert(std::ranges::find_if(categories_, sortsLater), category);
    } else {
        categories_.append(category);
    }
    emit categoriesChanged();
    return *category;
}

QCollator SettingsPanel::Alphabet() {
    return QCollator(QLocale(Lang::GetFromOldDictionary("langCode")));
}

void SettingsPanel::SortCategories() {
    // The language's alphabet, whose tables the app does not need on the board, is read when the panel first opens.
    if (!std::exchange(sorted_, true)) {
        const QCollator alphabet = Alphabet();
        // Runs once, so a later change of language does not reorder the list. Equal labels stay in
        // the order they were added.
        std::ranges::stable_sort(
            categories_, [&](const CatPanel* a, const CatPanel* b) { return alphabet(a->Label(), b->Label()); });
        emit categoriesChanged();
    }
}

void SettingsPanel::DropEmptyCategories() {
    // Walks a copy, because removeOne changes the list. A dropped category may still be current_,
    // but it lives until the Refresh that ends Synchronize, which finds it not shown and moves on.
    for (CatPanel* category : QList(categories_)) {
        if (category->IsEmpty()) {
            categories_.removeOne(category);
            category->deleteLater();
            emit categoriesChanged();
        }
    }
}

CatPanel* SettingsPanel::FindCategory(const QString& categoryName) const {
    const auto found = std::ranges::find(categories_, categoryName, &CatPanel::Category);
    return found == categories_.end() ? nullptr : *found;
}

void SettingsPanel::Refresh() {
    // Rows come before categories, as a category's visibility is read from its rows. values() is a
    // separate list, so a listener that changes instances_ does not disturb the loop.
    for (InstanceSet* row : instances_.values()) {
        row->Refresh();
    }
    for (CatPanel* category : std::as_const(categories_)) {
        emit category->changed();
    }
    if (!current_ || !current_->IsShown()) {
        ShowFirstCategory();
    }
}

void SettingsPanel::ShowFirstCategory() {
    // Follows the registry's order, not the alphabetical one of the buttons. A custom category
    // that the registry does not list is not chosen here.
    const QList<SettingsCategory>& listed = Settings::Categories();
    const auto first = std::ranges::find_if(listed, [this](const SettingsCategory& candidate) {
        const CatPanel* category = FindCategory(candidate.categoryName);
        return category && category->IsShown();
    });
    ShowCategory(first == listed.end() ? QString() : first->categoryName);
}

}  // namespace ovra
