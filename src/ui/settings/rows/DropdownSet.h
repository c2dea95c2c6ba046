#pragma once

#include "ui/settings/rows/InstanceSet.h"

namespace ovra {

/// The row of a choice: a button for each variant, or one that opens a list when there are many. A stored index that no
/// variant names is shown as one more, "Inne", which declining the panel returns to.
class DropdownSet : public ovra::InstanceSet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings panel")
    Q_PROPERTY(QStringList variantsNames READ VariantsNames NOTIFY changed)
    Q_PROPERTY(int currentValue READ CurrentValue NOTIFY changed)
    /// The row of the voices, which lets the user hear the chosen one.
    Q_PROPERTY(bool hasSample READ HasSample CONSTANT)

public:
    explicit DropdownSet(std::shared_ptr<SettingObj> setting, QString qml = "ChoiceRow.qml")
        : InstanceSet(std::move(setting), std::move(qml)) {}

    [[nodiscard]] QStringList VariantsNames() const;
    /// The place among `variantsNames`.
    [[nodiscard]] int CurrentValue() const;
    [[nodiscard]] bool HasSample() const { return Setting<VariantsObj>().name == "voices"; }

    Q_INVOKABLE void OnValueChange(int index);
    Q_INVOKABLE void OpenList();
    Q_INVOKABLE void ReadSample() const;
    /// Offers the system's accessibility settings, where more voices are installed.
    Q_INVOKABLE void FindMoreVoices() const;

protected:
    /// The variant's text, which keeps its meaning when the list is replaced; the index when no variant names it.
    [[nodiscard]] QVariant Value() const override;
    void Store(const QVariant& value) override;
};

/// The row of a choice between "yes" and "no".
class SwitchSet : public ovra::DropdownSet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings panel")
    Q_PROPERTY(bool on READ IsOn NOTIFY changed)

public:
    explicit SwitchSet(std::shared_ptr<SettingObj> setting) : DropdownSet(std::move(setting), "SwitchRow.qml") {}

    [[nodiscard]] static bool Suits(const VariantsObj& choice);

    /// Anything but "no" is on.
    [[nodiscard]] bool IsOn() const { return Value() != "no"; }
    Q_INVOKABLE void OnClick();
};

}  // namespace ovra
