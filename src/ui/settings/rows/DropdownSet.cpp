/*
 * Presents a choice by position but remembers it by the variant's text, so that it survives a
 * reordered list. Picking an entry sends its index to the conditions as the proposal, and the text
 * goes to Store once they allow it. SwitchSet uses the same path and only works out which of its
 * two variants comes next.
 */
#include "ui/settings/rows/DropdownSet.h"

#include "framework/system/AndroidJavaUti.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/controls/UiSounds.h"
#include "ui/dialogs/ListController.h"

namespace ovra {

QStringList DropdownSet::VariantsNames() const {
    const auto& choice = Setting<VariantsObj>();
    QStringList names;
    for (const QString& variant : choice.variants) {
        names.append(Lang::Get(variant));
    }
    // A stored index that no variant names still counts, so the row shows that something else is chosen.
    if (!choice.IsListed()) {
        names.append(TextTranslationModule::GetWord("Inne"_pl));
    }
    return names;
}

int DropdownSet::CurrentValue() const {
    const auto& choice = Setting<VariantsObj>();
    // The extra entry comes right after the variants: with three of them at 0 to 2, it is at 3.
    return choice.IsListed() ? choice.current : static_cast<int>(choice.variants.size());
}

void DropdownSet::OnValueChange(int index) {
    const auto& choice = Setting<VariantsObj>();
    // Also turns away the extra entry, which has no variant behind it, and the -1 of a failed
    // search.
    if (index >= 0 && index < choice.variants.size()) {
        Request(index, choice.variants[index]);
    }
}

void DropdownSet::OpenList() {
    const QStringList names = VariantsNames();
    QList<ListRow> rows;
    for (int index = 0; index < names.size(); ++index) {
        rows.append({.title = names[index],
                     .onClick = WhileAlive(this, [this, index](ListController& /*list*/) { OnValueChange(index); }),
                     .closeAfterClick = true,
                     .selected = index == CurrentValue()});
    }
    ListController::Create(Label(), std::move(rows), {.searchEnabled = true});
}

void DropdownSet::ReadSample() const {
    UiSounds::Read(TextTranslationModule::GetWord("Dzień dobry! Tak brzmi mój głos."_pl));
}

void DropdownSet::FindMoreVoices() const {
    AndroidSettings::OpenAccessibilitySettings();
}

QVariant DropdownSet::Value() const {
    const auto& choice = Setting<VariantsObj>();
    return choice.IsListed() ? QVariant(choice.GetCurrentVariant()) : QVariant(choice.current);
}

void DropdownSet::Store(const QVariant& value) {
    auto& choice = Setting<VariantsObj>();
    // An int is an unlisted index from Value and goes back as it was: with three variants, a
    // stored 7 returns as 7. A text that the present variants lack changes nothing.
    if (value.typeId() == QMetaType::Int) {
        choice.current = value.toInt();
    } else if (const qsizetype index = choice.variants.indexOf(value.toString()); index >= 0) {
        choice.Set(static_cast<int>(index));
    }
}

void SwitchSet::OnClick() {
    const auto& choice = Setting<VariantsObj>();
    // The variants may stand in either order, so the index is searched for. An unlisted index
    // counts as on, so the first click chooses "no".
    OnValueChange(static_cast<int>(choice.variants.indexOf(IsOn() ? "no" : "yes")));
}

bool SwitchSet::Suits(const VariantsObj& choice) {
    return choice.variants.size() == 2 && choice.variants.contains("yes") && choice.variants.contains("no");
}

}  // namespace ovra
