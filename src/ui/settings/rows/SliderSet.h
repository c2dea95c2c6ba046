#pragma once

#include "ui/settings/rows/InstanceSet.h"

namespace ovra {

/// The row of a whole or real number. It moves in round steps, so that single presses are enough to set it.
class SliderSet : public ovra::InstanceSet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings panel")
    Q_PROPERTY(QString valueText READ ValueText NOTIFY changed)
    /// From 0 at the minimum to 1 at the maximum.
    Q_PROPERTY(double position READ Position NOTIFY changed)

public:
    explicit SliderSet(std::shared_ptr<SettingObj> setting) : InstanceSet(std::move(setting), "NumberRow.qml") {}

    [[nodiscard]] QString ValueText() const;
    [[nodiscard]] double Position() const;

    Q_INVOKABLE void Step(int steps);
    Q_INVOKABLE void MoveTo(double position);

protected:
    [[nodiscard]] QVariant Value() const override { return Read().value; }
    void Store(const QVariant& value) override;

private:
    /// What the three kinds of number have in common.
    struct Scale {
        double min;
        double max;
        double value;
        double step;
        QString format;
        QString unit;
    };

    [[nodiscard]] Scale Read() const;
    void OnValueChange(double wanted);
};

}  // namespace ovra
