/*
 * Picks the row class from the setting's type, and for a choice also from its variants.
 */
#include "ui/settings/rows/RowFactory.h"

#include "platform/Shielded.h"
#include "ui/settings/rows/DropdownSet.h"
#include "ui/settings/rows/InputFieldSet.h"
#include "ui/settings/rows/SliderSet.h"

namespace ovra {

std::unique_ptr<InstanceSet> MakeRow(const std::shared_ptr<SettingObj>& setting) {
    switch (setting->Type()) {
        case SettingType::Variants:
            if (SwitchSet::Suits(dynamic_cast<const VariantsObj&>(*setting))) {
                return std::make_unique<Shielded<SwitchSet>>(setting);
            }
            return std::make_unique<Shielded<DropdownSet>>(setting);
        case SettingType::InputField:
            return std::make_unique<Shielded<InputFieldSet>>(setting);
        // SliderSet treats what is not an Integer as a FloatObj, so a type that is neither needs a
        // case of its own above.
        default:
            return std::make_unique<Shielded<SliderSet>>(setting);
    }
}

}  // namespace ovra
