#pragma once

#include <functional>

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include "settings/SettingObj.h"

namespace ovra {

/// One row of the settings panel. It changes its setting at once, and remembers the entry value to return to.
/// It outlives a new registration of its setting, so that declining still finds what the user started from.
class InstanceSet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings panel")
    /// The file that draws it.
    Q_PROPERTY(QString qml MEMBER qml_ CONSTANT)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)

public:
    InstanceSet(std::shared_ptr<SettingObj> setting, QString qml)
        : setting_(std::move(setting)), qml_(std::move(qml)) {}

    /// Takes the object that now stands for its setting.
    void Rebind(std::shared_ptr<SettingObj> setting) { setting_ = std::move(setting); }
    /// Shows the setting as it is now, and follows its parents.
    void Refresh();
    /// Makes the current value the entry value.
    void Remember() { entryValue_ = Value(); }

    /// Puts the entry value back, past any conditions.
    void Cancel();
    /// Announces a value that differs from the entry value, and keeps it.
    void Accept();
    /// An inactive row stays hidden whatever its parents say.
    void SetActive(bool active);

    [[nodiscard]] QString Label() const;
    [[nodiscard]] bool IsShown() const { return shown_.value_or(false); }

signals:
    void changed();

protected:
    [[nodiscard]] virtual QVariant Value() const = 0;
    virtual void Store(const QVariant& value) = 0;

    /// Stores `value` if and when the setting's conditions allow `proposal`, its form as they know it.
    void Request(const QVariant& proposal, const QVariant& value);
    /// The same for a value that costs time to make: it is made only once the conditions allow it.
    void Request(const QVariant& proposal, std::function<QVariant()> value);

    template <typename Kind>
    [[nodiscard]] Kind& Setting() const {
        return dynamic_cast<Kind&>(*setting_);
    }

private:
    void Apply(const QVariant& value);

    std::shared_ptr<SettingObj> setting_;
    QString qml_;
    QVariant entryValue_;
    bool active_ = true;
    /// None until it is first settled.
    std::optional<bool> shown_;
};

}  // namespace ovra
