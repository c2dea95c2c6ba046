#pragma once

#include "ui/settings/rows/InstanceSet.h"

namespace ovra {

/// The row of a choice: a button for each variant, or one that opens a list when there are many.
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
    [[nodiscard]] int CurrentValue() const { return Setting<VariantsObj>().current; }
    [[nodiscard]] bool HasSample() const { return Setting<VariantsObj>().name == "voices"; }

    Q_INVOKABLE void OnValueChange(int index);
    Q_INVOKABLE void OpenList();
    Q_INVOKABLE void ReadSample() const;

protected:
    /// The variant's text, which keeps its meaning when the list is replaced.
    [[nodiscard]] QVariant Value() const override { return Setting<VariantsObj>().GetCurrentVariant(); }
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

    [[nodiscard]] bool IsOn() const { return Value() != "no"; }
    Q_INVOKABLE void OnClick() { OnValueChange(1 - CurrentValue()); }
};

}  // namespace ovra
