#include "ui/settings/rows/DropdownSet.h"

#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/controls/UiSounds.h"
#include "ui/dialogs/ListController.h"

namespace ovra {

QStringList DropdownSet::VariantsNames() const {
    QStringList names;
    for (const QString& variant : std::as_const(Setting<VariantsObj>().variants)) {
        names.append(Lang::Get(variant));
    }
    return names;
}

void DropdownSet::OnValueChange(int index) {
    Request(index, Setting<VariantsObj>().variants.value(index));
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

void DropdownSet::Store(const QVariant& value) {
    auto& choice = Setting<VariantsObj>();
    if (const qsizetype index = choice.variants.indexOf(value.toString()); index >= 0) {
        choice.Set(static_cast<int>(index));
    }
}

bool SwitchSet::Suits(const VariantsObj& choice) {
    return choice.variants.size() == 2 && choice.variants.contains("yes") && choice.variants.contains("no");
}

}  // namespace ovra
