/*
 * Turns the grammar choices made in QML into changes on one shared symbol. The methods that change
 * the grammar write to the symbol and emit changed(), after which the properties are read straight
 * from the symbol, so no copy is kept here. SetPictogram() has to come before Enable(); without a
 * symbol the changes return early and the getters fall back to the plain type and empty lists.
 */
#include "library/editor/EditData.h"

#include "data/Data.h"
#include "imaging/composer/PictogramComposer.h"
#include "settings/TextTranslationModule.h"
#include "ui/dialogs/ListController.h"

namespace ovra {
namespace {

struct TypeName {
    int type;
    const char* name;
};

// OtherWord must stay first, because CheckType() returns the front name for a type that is missing
// from the table. The list in ChangePictogramType() follows this order too.
constexpr std::array kTypes{TypeName{Pictogram::OtherWord, "Inny"}, TypeName{Pictogram::NounWord, "Rzeczownik"},
                            TypeName{Pictogram::VerbWord, "Czasownik"},
                            TypeName{Pictogram::AdjectiveWord, "Przymiotnik"},
                            TypeName{Pictogram::PersonWord, "Osoba"}};

}  // namespace

QString EditData::CheckType(int type) {
    for (const auto& [known, name] : kTypes) {
        if (known == type) {
            return QString::fromUtf8(name);
        }
    }
    return QString::fromUtf8(kTypes.front().name);
}

void EditData::SetPictogram(PictogramPtr symbol) {
    symbol_ = std::move(symbol);
    emit changed();
}

void EditData::Enable() {
    SetOpen(true);
    // The type itself stays the same here, but for a noun or a person this stores the noun class
    // in force.
    ChangeView(Type());
}

void EditData::Disable() {
    SetOpen(false);
}

void EditData::ChangePictogramType() {
    QList<ListRow> rows;
    for (const auto& [type, name] : kTypes) {
        const auto choose = [this, type](ListController& list) {
            ChangeView(type);
            list.Clear();
        };
        rows.append({.title = TextTranslationModule::GetWord(QString::fromUtf8(name)),
                     .onClick = WhileAlive(this, choose),
                     .selected = type == Type()});
    }
    ListController::Create("Wybierz typ"_pl, rows, {.fillAll = true});
}

void EditData::ChangeView(int type) {
    if (!symbol_) {
        return;
    }
    // Stored before Panel() is asked, since that reads the type back from the symbol.
    symbol_->type = type;
    Data::Save();
    // Showing the noun panel stores the class in force, so that the user's choice no longer follows the database.
    if (Panel() == NounPanel) {
        ChangeNoun(symbol_->GetNounIndex());
    }
    emit changed();
}

void EditData::ChangeNoun(int nounClass) {
    // Classes count from 1, so 0 and 10 are both refused.
    if (!symbol_ || nounClass < 1 || nounClass > kNounClasses) {
        return;
    }
    symbol_->SetNoun(nounClass);
    Data::Save();
    emit changed();
}

void EditData::SaveVerbs(const QStringList& forms) {
    if (!symbol_) {
        return;
    }
    // Texts count from 0 and forms from 1: two texts replace forms 1 and 2 and leave 3 to 9 alone,
    // while a tenth text is ignored.
    for (int i = 0; i < forms.size() && i < kVerbForms; ++i) {
        symbol_->SetConjugation(i + 1, forms[i]);
    }
    // A later rename in the composer must not write over forms that were typed by hand.
    PictogramComposer::SetFormsChanged(true);
    emit changed();
}

void EditData::SaveAdjectives(const QStringList& forms) {
    if (!symbol_) {
        return;
    }
    for (int i = 0; i < forms.size() && i < kAdjectiveForms; ++i) {
        symbol_->SetAdjectiveForm(i + 1, forms[i]);
    }
    PictogramComposer::SetFormsChanged(true);
    emit changed();
}

int EditData::Panel() const {
    switch (Type()) {
        case Pictogram::NounWord:
        case Pictogram::PersonWord:
            return NounPanel;
        case Pictogram::VerbWord:
            return VerbPanel;
        case Pictogram::AdjectiveWord:
            return AdjectivePanel;
        default:
            return NoPanel;
    }
}

QStringList EditData::Verbs() const {
    QStringList forms;
    // The symbol is tested in the loop condition, so without one the list stays empty.
    for (int i = 1; symbol_ && i <= kVerbForms; ++i) {
        forms.append(symbol_->GetConjugation(i));
    }
    return forms;
}

QStringList EditData::Adjectives() const {
    QStringList forms;
    for (int i = 1; symbol_ && i <= kAdjectiveForms; ++i) {
        forms.append(symbol_->GetAdjectiveForm(i));
    }
    return forms;
}

void EditData::SetOpen(bool open) {
    // The exchange returns the old state, so opening an open panel compares true with true and
    // sends no signal.
    if (std::exchange(open_, open) != open) {
        emit openChanged();
    }
}

}  // namespace ovra
