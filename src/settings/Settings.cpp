/*
 * Registers named settings, places them in panel categories and carries a change of value to its
 * listeners and to the file. The static methods work on the published instance and look names up
 * in `document_`. A change first goes through `BeforeValueChanged`, which hands it to the
 * conditions of that name; once the value is set, `ValueChanged` runs the listeners and requests a
 * save. `Add` and `RemoveObj` must keep two things in step: the object in `document_.settings` and
 * its row in a category.
 */
#include "settings/Settings.h"

#include "platform/Log.h"

namespace ovra {

Settings::Settings(int version) : version_(version) {
    LoadFromLocal();
    // Needs the loaded document, since the merge takes the user's values from it.
    ActualizeFromResources();
}

SettingType Settings::GetType(const QString& name) {
    using enum SettingType;
    // If two kinds share a name, the earlier in this list wins: a choice hides a number of the
    // same name.
    for (const SettingType type : {Variants, Integer, Float, Unit, InputField}) {
        if (Instance()->document_.Find(type, name)) {
            return type;
        }
    }
    return NoExist;
}

std::shared_ptr<SettingObj> Settings::GetSettingObj(const QString& name) {
    auto setting = Instance()->document_.Find(GetType(name), name);
    if (!setting) {
        Log::Error("There is no such key in dictionaries as " + name);
    }
    return setting;
}

int Settings::GetVariantsObjCurrentID(const QString& name) {
    const auto choice = Get<VariantsObj>(name);
    return choice ? choice->current : -1;
}

std::optional<QString> Settings::CheckVariant(const QString& name) {
    const auto choice = Get<VariantsObj>(name);
    // An index that no variant names gives an empty text, a missing choice gives nullopt.
    return choice ? std::optional(choice->GetCurrentVariant()) : std::nullopt;
}

std::optional<QString> Settings::FindInCategories(const QString& name) {
    const SettingsCategory* category = Instance()->document_.CategoryOf(name);
    return category ? std::optional(category->categoryName) : std::nullopt;
}

bool Settings::CheckIfNotInCategory(const QString& name, const QString& categoryName) {
    const SettingsCategory* category = Instance()->document_.FindCategory(categoryName);
    return !category || category->PlaceOf(name) < 0;
}

int Settings::Count(const QString& categoryName) {
    const SettingsCategory* category = Instance()->document_.FindCategory(categoryName);
    return category ? static_cast<int>(category->list.size()) : 0;
}

bool Settings::Add(std::shared_ptr<SettingObj> setting, const Placement& placement) {
    Settings& self = *Instance();
    // Copied, because `setting` has been moved away by the time the last signal needs the name.
    const QString name = setting->name;
    if (const auto stored = self.document_.Find(setting->Type(), name); stored && !placement.overrideIfExist) {
        // A choice stays in whichever category has it, but must not vanish from the panel.
        const bool unlisted = stored->Type() == SettingType::Variants ? !FindInCategories(name)
                                                                      : CheckIfNotInCategory(name, placement.category);
        if (unlisted) {
            self.AddSettings(placement, *stored);
            emit self.registered(name);
        }
        // A setting of the current version stays as stored. An older one hands its value to the
        // new object, which fits it to its own limits: a stored 80 becomes 50 if the new range is
        // 0 to 50.
        if (stored->version >= self.version_) {
            return false;
        }
        setting->TakeValue(*stored);
        setting->version = self.version_;
    }
    self.AddSettings(placement, *setting);
    self.document_.Put(std::move(setting));
    emit self.registered(name);
    return true;
}

void Settings::AddSettings(const Placement& placement, const SettingObj& setting) {
    Save();
    // With A, B and C listed, adding B again at `kFormerPlace` takes it out of place 1 and puts it
    // back there. A setting that had no row keeps -1, which the clamp below turns into 0, the
    // front of the category.
    int place = placement.place;
    if (SettingsCategory* former = document_.CategoryOf(setting.name)) {
        const int formerPlace = former->PlaceOf(setting.name);
        former->list.removeAt(formerPlace);
        place = place == Placement::kFormerPlace ? formerPlace : place;
    }
    if (!document_.FindCategory(placement.category)) {
        document_.categories.append({.categoryName = placement.category});
    }
    // Looked up after the append, which may move the categories in memory. For the same reason
    // `former` must not be used from here on.
    QList<SettingsOrder>& list = document_.FindCategory(placement.category)->list;
    list.insert(std::clamp<qsizetype>(place, 0, list.size()), {setting.name, setting.Type()});
}

bool Settings::RemoveObj(const QString& name) {
    Settings& self = *Instance();
    SettingType type = GetType(name);
    if (SettingsCategory* category = self.document_.CategoryOf(name)) {
        // The row's own type decides, as the name may exist in several kinds and `GetType` gives
        // just the first.
        type = category->list.takeAt(category->PlaceOf(name)).type;
        self.afterChangeEvents_.remove(name);
        self.beforeChangeEvents_.remove(name);
        self.acceptationEvents_.remove(name);
    } else if (type == SettingType::NoExist) {
        return false;
    }
    self.document_.settings.removeOne(self.document_.Find(type, name));
    Save();
    emit self.removed(name);
    return true;
}

void Settings::RemoveEmptyCategories() {
    Instance()->document_.categories.removeIf([](const SettingsCategory& category) {
        return category.list.isEmpty() && category.categoryName != SettingsCategory::kHidden;
    });
}

void Settings::AddChangedEventListener(const QObject* owner, VoidMethod action, const QString& name) {
    QList<Listener>& listeners = Instance()->afterChangeEvents_[name];
    // Drops the entries of destroyed owners, so that the list does not grow as owners come and go.
    listeners.removeIf([](const Listener& listener) { return !listener.owner; });
    listeners.append({owner, std::move(action)});
}

void Settings::RemoveChangedEventListener(const QObject* owner, const QString& name) {
    Instance()->afterChangeEvents_[name].removeIf(
        [owner](const Listener& listener) { return listener.owner == owner; });
}

void Settings::AddAcceptedEventListener(const QObject* owner, VoidMethod action, const QString& name) {
    Instance()->acceptationEvents_[name].append({owner, std::move(action)});
}

void Settings::AddConditional(ConditionalEvent::ConditionDelegate condition, const QString& name) {
    Instance()->beforeChangeEvents_[name].AddCondition(std::move(condition));
}

void Settings::SetConditional(ConditionalEvent::ConditionAsyncDelegate gate, const QString& name) {
    Instance()->beforeChangeEvents_[name].SetAsyncCondition(std::move(gate));
}

void Settings::BeforeValueChanged(const QString& name, const QVariant& value, VoidMethod changes) {
    // A name without conditions yields a default event here, and the lookup adds no entry to the
    // hash.
    beforeChangeEvents_.value(name).CheckConditions(std::move(changes), value);
}

void Settings::ValueChanged(const QString& name) {
    Raise(afterChangeEvents_, name);
    emit valueChanged(name);
    Save();
}

void Settings::ValueAccepted(const QString& name) {
    Raise(acceptationEvents_, name);
}

void Settings::Raise(const Listeners& listeners, const QString& name) {
    // This runs over a copy of the list, so an action may add or remove listeners; that takes
    // effect from the next call. An owner destroyed by an earlier action has become null and is
    // skipped.
    for (const Listener& listener : listeners.value(name)) {
        if (listener.owner) {
            listener.action();
        }
    }
}

}  // namespace ovra
