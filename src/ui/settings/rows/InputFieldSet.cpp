/*
 * Shows a stored text and lets the user replace it through a prompt. What is typed must match the
 * pattern of its content type before it is offered to the conditions, and it is turned into its
 * stored form only when they agree.
 */
#include "ui/settings/rows/InputFieldSet.h"

#include <QRegularExpression>

#include "settings/AccessLock.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/Toast.h"

namespace ovra {
namespace {

using Content = InputFieldObj::InputFieldType;

QString PatternOf(Content content) {
    switch (content) {
        case Content::Email:
            return R"([^@\s]+@[^@\s]+)";
        case Content::Integer:
            return R"(-?\d+)";
        case Content::Float:
            // Takes "3", "3,14" and ",5" but not "3.", as a digit has to come last.
            return R"(-?\d*[.,]?\d+)";
        default:
            return ".*";
    }
}

}  // namespace

QString InputFieldSet::ShownText() const {
    const QString& stored = Setting<InputFieldObj>().value;
    // An empty password stays empty, so the row shows that none is set.
    return IsPassword() && !stored.isEmpty() ? "••••••••" : stored;
}

QString InputFieldSet::Placeholder() const {
    return Lang::Get(Setting<InputFieldObj>().placeholder);
}

bool InputFieldSet::IsPassword() const {
    return Setting<InputFieldObj>().inputFieldType == Content::Password;
}

void InputFieldSet::Edit() {
    TextPrompt prompt{.title = Label(),
                      .placeholder = Placeholder(),
                      .onAccept = WhileAlive(this, [this](const QString& text) { OnValueChange(text); })};
    // The prompt for a password opens without text, since the stored form is not what was typed.
    if (IsPassword()) {
        prompt.isPassword = true;
        prompt.characterLimit = AccessLock::kLongestPassword;
    } else {
        prompt.text = ShownText();
    }
    PopUpText::Create(std::move(prompt));
}

void InputFieldSet::Store(const QVariant& value) {
    // Takes the value as already converted, which lets Cancel put an entry value back without
    // converting it twice.
    Setting<InputFieldObj>().value = value.toString();
}

void InputFieldSet::OnValueChange(const QString& text) {
    const QString pattern = PatternOf(Setting<InputFieldObj>().inputFieldType);
    // The whole text has to match: without the anchoring, "12abc" would pass as an Integer.
    if (QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch()) {
        // The conditions see what was typed; the setting keeps its stored form, made only when it is taken.
        Request(text, [this, text] { return QVariant(Setting<InputFieldObj>().StoredForm(text)); });
    } else {
        Toast::Create("Nieprawidłowa wartość"_pl);
    }
}

}  // namespace ovra
