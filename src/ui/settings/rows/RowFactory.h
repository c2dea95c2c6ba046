#pragma once

#include "ui/settings/rows/InstanceSet.h"

namespace ovra {

/// The kind of row that suits the setting.
[[nodiscard]] std::unique_ptr<InstanceSet> MakeRow(const std::shared_ptr<SettingObj>& setting);

}  // namespace ovra
