/*
 * Stores the access settings that screens bind to, and turns a field's request for input into a
 * signal for the keyboard. The answer travels back through a callback tied to the field.
 */
#include "ui/controls/AccessState.h"

#include "framework/scene/CommonManager.h"

namespace ovra {

void AccessState::SetPaginationOnly(bool paginationOnly) {
    // The new value is stored before the signal, so handlers read it, and setting the same value
    // again emits nothing.
    if (std::exchange(paginationOnly_, paginationOnly) != paginationOnly) {
        emit paginationOnlyChanged();
    }
}

void AccessState::SetAppKeyboard(bool appKeyboard) {
    if (std::exchange(appKeyboard_, appKeyboard) != appKeyboard) {
        emit appKeyboardChanged();
    }
}

void AccessState::SetOwnPointer(bool ownPointer) {
    if (std::exchange(ownPointer_, ownPointer) != ownPointer) {
        emit ownPointerChanged();
    }
}

void AccessState::EditField(QObject* field, const QString& text, bool isPassword) {
    const auto commit = [field](const QString& entered) {
        // Called by name at run time, so the compiler does not notice if a field lacks a matching
        // `commit`.
        QMetaObject::invokeMethod(field, "commit", Q_ARG(QString, entered));
    };
    const QString placeholder = field->property("placeholder").toString();
    const QString prompt = field->property("prompt").toString();
    // A field outside a dialog is asked for by its name.
    const QString question = prompt.isEmpty() ? field->property("name").toString() : prompt;
    // A question equal to the hint is dropped: with no prompt, name "City" and placeholder "City",
    // only the placeholder is sent.
    emit keyboardRequested(text, isPassword, WhileAlive(field, commit), question == placeholder ? QString() : question,
                           placeholder);
}

void AccessState::EditFieldSoon(QObject* field, bool isPassword) {
    CommonManager::Schedule(
        field, [this, field, isPassword] { EditField(field, field->property("text").toString(), isPassword); });
}

}  // namespace ovra
