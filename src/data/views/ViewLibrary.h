#pragma once

#include "data/views/DataReferenceTree.h"

namespace ovra {

/// All the user's views, their categories and the current one.
class ViewLibrary {
public:
    /// Loads every view file. A first run gets the view "Standard".
    void PrepareViews();
    /// Fills the view "Standard" while it has nothing but its root.
    void PrepareStandard();
    void ClearMissingsInViews();

    [[nodiscard]] const OrderedMap<QString, ViewPtr>& Views() const { return views_; }
    [[nodiscard]] QStringList GetViewsIDs() const { return views_.Keys(); }
    [[nodiscard]] bool ContainsView(const QString& id) const { return views_.Contains(id); }
    ViewPtr AddView(const QString& viewName, const QString& categoryName);
    /// Null, and nothing is added, when the record cannot be read.
    ViewPtr AddNewView(const Json& json, const QString& viewName, const QString& categoryName, bool saveIt);
    /// False for an unknown view and for the last one. The current view's id stays as it is.
    bool RemoveView(const QString& id);

    [[nodiscard]] const QString& CurrentView() const { return currentView_; }
    [[nodiscard]] ViewPtr GetCurrentView() const;
    void SetCurrentView(const QString& id);
    ViewPtr SetView(const QString& id);

    /// The view ids of each category.
    [[nodiscard]] const OrderedMap<QString, QStringList>& ViewsCategories() const { return viewsCategories_; }
    [[nodiscard]] QStringList GetViewsCategories() const { return viewsCategories_.Keys(); }
    [[nodiscard]] bool ContainsViewCategory(const QString& name) const { return viewsCategories_.Contains(name); }
    void AddViewCategory(const QString& name);
    /// With its views.
    void RemoveViewCategory(const QString& name);
    void MoveViewToCategory(const QString& id, const QString& name);

private:
    void Keep(const ViewPtr& view);
    void AddViewToCategory(const QString& id, const QString& name);
    void RemoveViewFromCategory(const DataReferenceTree& view);

    OrderedMap<QString, ViewPtr> views_;
    OrderedMap<QString, QStringList> viewsCategories_;
    QString currentView_;
};

}  // namespace ovra
