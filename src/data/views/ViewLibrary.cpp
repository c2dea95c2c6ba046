/*
 * Keeps the loaded views by id, the view ids by category, and the id of the current view. Views
 * enter through `Keep`, which files them in both tables, so a view's own category has to be set
 * before that. `PrepareViews` comes first, as `PrepareStandard` and the lookups work on what it
 * loaded. The current id is also written to the preferences, from which the next start takes it up
 * again.
 */
#include "data/views/ViewLibrary.h"

#include <QDir>

#include "data/Data.h"
#include "framework/collections/ListOrder.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace ovra {
namespace {

constexpr auto kStandardView = "Standard";
constexpr auto kCurrentViewKey = "CurrentView";
/// I, you, yes, no, and the four catalogs under which the rest of the vocabulary hangs.
constexpr std::array kFirstBoard{1071, 1072, 1073, 1074, 26, 41, 2, 64};

/// In an order that is the same at every start, with the standard view first.
QStringList ViewFiles() {
    QStringList names = QDir(DataReferenceTree::ViewsPath()).entryList(QDir::Files, QDir::Name);
    names.removeIf(WasSetAside);
    // The partition is stable, so the others keep their order by name: "Animals", "Home",
    // "Standard" becomes "Standard", "Animals", "Home". The order matters, because the first view
    // is the one to fall back on.
    std::ranges::stable_partition(names, [](const QString& name) { return name == kStandardView; });
    return names;
}

}  // namespace

void ViewLibrary::PrepareViews() {
    for (const QString& name : ViewFiles()) {
        // A file that gives no view is skipped, and the rest still load.
        if (const ViewPtr view = DataReferenceTree::FromFile(name, kDefaultViewCategory)) {
            Keep(view);
        }
    }

    if (views_.IsEmpty()) {
        // Null only when a damaged file of that name could not be moved away.
        const ViewPtr standard = DataReferenceTree::FromFile(kStandardView, kDefaultViewCategory);
        Keep(standard ? standard : DataReferenceTree::Create(kStandardView, kDefaultViewCategory));
        // Set in memory only; the preference is not written here.
        currentView_ = views_.begin()->first;
        return;
    }
    currentView_ = Preferences::GetString(kCurrentViewKey);
    // The stored id may be empty or name a view that is no longer there. The first view then takes
    // its place, in the preferences too.
    if (!ContainsView(currentView_)) {
        SetCurrentView(views_.begin()->first);
    }
}

void ViewLibrary::PrepareStandard() {
    const ViewPtr standard = views_.Value(kStandardView);
    // A size of 1 means the root alone. A board that already holds more is left as it is, so a
    // second call does not add the symbols twice.
    if (!standard || standard->References().Size() != 1) {
        return;
    }
    const int root = standard->References().begin()->first;
    for (const int symbol : kFirstBoard) {
        standard->AddReference(symbol, root, true);
    }
}

void ViewLibrary::ClearMissingsInViews() {
    for (const QString& id : GetViewsIDs()) {
        if (const ViewPtr view = views_.Value(id)) {
            view->ClearMissings();
        }
    }
}

ViewPtr ViewLibrary::AddView(const QString& viewName, const QString& categoryName) {
    ViewPtr view = DataReferenceTree::Create(viewName, categoryName);
    Keep(view);
    return view;
}

ViewPtr ViewLibrary::AddNewView(const Json& json, const QString& viewName, const QString& categoryName, bool saveIt) {
    ViewPtr view = DataReferenceTree::FromJson(json, viewName, true);
    if (!view) {
        return nullptr;
    }
    // Before `Keep`, which files the view under the category it finds in it.
    view->SetCategory(categoryName);
    Keep(view);
    if (saveIt) {
        Data::Save();
    }
    return view;
}

bool ViewLibrary::RemoveView(const QString& id) {
    const ViewPtr view = views_.Value(id);
    // With fewer than two views the removal is refused, so at least one is left.
    if (!view || views_.Size() < 2) {
        return false;
    }
    RemoveViewFromCategory(*view);
    view->DeleteFile();
    return views_.Remove(id);
}

// Null after the current view was removed, until another id is set.
ViewPtr ViewLibrary::GetCurrentView() const {
    ViewPtr view = views_.Value(currentView_);
    if (!view) {
        Log::Info("There is no view named " + currentView_);
    }
    return view;
}

// Takes any id unchecked; `SetView` is the one that first makes sure the view exists.
void ViewLibrary::SetCurrentView(const QString& id) {
    currentView_ = id;
    Preferences::SetString(kCurrentViewKey, id);
}

ViewPtr ViewLibrary::SetView(const QString& id) {
    ViewPtr view = views_.Value(id);
    if (view) {
        SetCurrentView(id);
    } else {
        Log::Info("There is no view with id " + id);
    }
    return view;
}

void ViewLibrary::AddViewCategory(const QString& name) {
    // Saves only when `Add` reports a new category, so calling this for a known name costs no
    // write.
    if (viewsCategories_.Add(name, {})) {
        Data::Save();
    }
}

void ViewLibrary::RemoveViewCategory(const QString& name) {
    if (!ContainsViewCategory(name)) {
        return;
    }
    for (const QString& id : viewsCategories_.Value(name)) {
        RemoveView(id);
    }
    viewsCategories_.Remove(name);
    Data::Save();
}

void ViewLibrary::MoveViewToCategory(const QString& id, const QString& name) {
    const ViewPtr view = views_.Value(id);
    if (!view) {
        Log::Warning("There is no view with id: " + id);
    } else if (view->Category() != name) {
        // Must run before `SetCategory`, since it finds the old list through the category that the
        // view still carries.
        RemoveViewFromCategory(*view);
        AddViewToCategory(id, name);
        view->SetCategory(name);
        view->Save();
    }
}

void ViewLibrary::Keep(const ViewPtr& view) {
    views_.Add(view->StructID(), view);
    AddViewToCategory(view->StructID(), view->Category());
}

void ViewLibrary::AddViewToCategory(const QString& id, const QString& name) {
    // Makes sure that the list exists before the next line appends to it. For a new category this
    // also saves.
    AddViewCategory(name);
    AppendOnce(viewsCategories_[name], id);
}

void ViewLibrary::RemoveViewFromCategory(const DataReferenceTree& view) {
    if (QStringList* ids = viewsCategories_.Find(view.Category())) {
        ids->removeOne(view.StructID());
    }
}

}  // namespace ovra
