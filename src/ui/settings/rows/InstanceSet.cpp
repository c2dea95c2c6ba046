/*
 * Holds what the kinds of row share: visibility, the entry value and the way to a change. A user's
 * change goes through Request, which leaves the decision to the setting's conditions, then through
 * Apply, which stores and announces it. Refresh combines the row's own active flag with the state
 * of the parents.
 */
#include "ui/settings/rows/InstanceSet.h"

#include "settings/Settings.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

/// A parent that is not registered, or that leads back into `descendants`, meets no condition.
bool ParentsAllow(const SettingObj& setting, QStringList descendants = {}) {
    // The list is passed by value, so each branch carries its own chain. If two settings name each
    // other as parent, the second finds the first in the list and the search ends.
    descendants.append(setting.name);
    const auto holds = [&descendants](const SettingObj::ExpectedParent& condition) {
        const QString& name = condition.parentName;
        if (descendants.contains(name) || Settings::GetType(name) == SettingType::NoExist) {
            return false;
        }
        const auto parent = Settings::GetSettingObj(name);
        return parent->CheckExpected(condition.parentExpectedValues) && ParentsAllow(*parent, descendants);
    };
    // One fitting parent is enough, but that parent must be allowed by its own parents too.
    return setting.parents.isEmpty() || std::ranges::any_of(setting.parents, holds);
}

}  // namespace

void InstanceSet::Refresh() {
    const bool shown = active_ && ParentsAllow(*setting_);
    const std::optional<bool> before = std::exchange(shown_, shown);
    emit changed();
    // The first Refresh has no earlier state to compare with, so it does not announce a change.
    if (before && *before != shown) {
        emit Settings::Instance()->visibilityChanged(QString(setting_->name), shown);
    }
}

void InstanceSet::Cancel() {
    // Apply announces the value even when the row was not altered.
    Apply(entryValue_);
}

void InstanceSet::Accept() {
    if (Value() != entryValue_) {
        Settings::Instance()->ValueAccepted(QString(setting_->name));
    }
    // The kept value becomes the new entry value, so a second Accept without a change in between
    // is silent.
    Remember();
}

void InstanceSet::SetActive(bool active) {
    active_ = active;
    Refresh();
}

QString InstanceSet::Label() const {
    return Lang::Get(setting_->Label());
}

void InstanceSet::Request(const QVariant& proposal, const QVariant& value) {
    Settings::Instance()->BeforeValueChanged(setting_->name, proposal,
                                             WhileAlive(this, [this, value] { Apply(value); }));
}

void InstanceSet::Request(const QVariant& proposal, std::function<QVariant()> value) {
    Settings::Instance()->BeforeValueChanged(setting_->name, proposal,
                                             WhileAlive(this, [this, value = std::move(value)] { Apply(value()); }));
}

void InstanceSet::Apply(const QVariant& value) {
    Store(value);
    // A copy, as a listener may replace the setting.
    const QString name = setting_->name;
    Settings::Instance()->ValueChanged(name);
}

}  // namespace ovra
