#pragma once

#include <QString>

// Numbers of the catalogue as the interface language writes them. What travels to the service never goes through here.
namespace ovra {

/// With two decimals: "4,50" in Polish, "4.50" in English.
[[nodiscard]] QString GradeText(double grade);
[[nodiscard]] QString CountText(double count);
/// As `GetMemoryFormat` writes it, in the interface language.
[[nodiscard]] QString SizeText(double bytes);

}  // namespace ovra
