#pragma once

#include "framework/scene/Notices.h"
#include "ui/dialogs/Dialog.h"

namespace ovra {

/// Asks for one line of text. It does not accept an empty one.
class PopUpText : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString placeholder READ Placeholder CONSTANT)
    Q_PROPERTY(QString initialText READ InitialText CONSTANT)
    Q_PROPERTY(int characterLimit READ CharacterLimit CONSTANT)
    Q_PROPERTY(bool password READ IsPassword CONSTANT)

public:
    /// Translates the title and the placeholder.
    static PopUpText* Create(TextPrompt prompt);

    explicit PopUpText(TextPrompt prompt);

    /// Whether the text may be accepted: the OK button is enabled by it.
    [[nodiscard]] Q_INVOKABLE bool Accepts(const QString& text) const;
    Q_INVOKABLE void AcceptAction(const QString& text);
    Q_INVOKABLE void BackAction();

private:
    [[nodiscard]] QString Placeholder() const { return prompt_.placeholder; }
    [[nodiscard]] QString InitialText() const { return prompt_.text; }
    [[nodiscard]] int CharacterLimit() const { return prompt_.characterLimit; }
    [[nodiscard]] bool IsPassword() const { return prompt_.isPassword; }

    TextPrompt prompt_;
};

}  // namespace ovra
