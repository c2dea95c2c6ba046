#pragma once

#include <QString>

// Numbers of the catalogue in the device's own number format (its LC_NUMERIC), whatever the interface language. What
// travels to the service never goes through here.
namespace ovra {

/// With two decimals: "4,50" where the device writes numbers as in Poland, "4.50" where as in England.
[[nodiscard]] QString GradeText(double grade);
[[nodiscard]] QString CountText(double count);
/// As `GetMemoryFormat` writes it.
[[nodiscard]] QString SizeText(double bytes);

}  // namespace ovra
