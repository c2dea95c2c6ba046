#pragma once

#include <QString>

#include "platform/system/Battery.h"

namespace ovra {

/// The batteries among the kernel's power supplies. Several count as their mean.
class SysfsBattery : public Battery {
public:
    explicit SysfsBattery(QString folder) : folder_(std::move(folder)) {}

    [[nodiscard]] std::optional<double> ChargePercent() const override;

private:
    QString folder_;
};

}  // namespace ovra
