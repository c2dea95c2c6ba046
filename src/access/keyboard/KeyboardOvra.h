#pragma once

#include "access/keyboard/KeyboardLayouts.h"
#include "access/keyboard/LearnedWords.h"
#include "access/keyboard/TypedText.h"
#include "platform/Shielded.h"

namespace ovra {

struct KeyboardOptions {
    QString initvalue;
    /// Gets the text on enter.
    StringMethod callback;
    /// Masked, and neither learned, completed nor read aloud.
    bool isPassword = false;
    /// Builds the first layout in place of the small letters.
    std::function<void(Keyboard&)> initialization;
    /// Hears every key, in place of the keyboard's own handling or after it.
    StringMethod clickKeyAction;
    bool defaultClickActionEnabled = false;
    /// The question of the dialog that the keyboard covers, and the hint of its field.
    QString prompt;
    QString placeholder;
};

/// The app's own keyboard, for entering one text.
class KeyboardOvra : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through MyKeyboard")
    Q_PROPERTY(ovra::Keyboard* grid READ Grid CONSTANT)
    Q_PROPERTY(bool isPassword READ IsPassword CONSTANT)
    Q_PROPERTY(QString prompt READ Prompt CONSTANT)
    Q_PROPERTY(QString placeholder READ Placeholder CONSTANT)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(int caret READ Caret NOTIFY textChanged)
    Q_PROPERTY(QStringList suggestions READ Suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(bool isShiftOn MEMBER isShiftOn_ NOTIFY togglesChanged)
    Q_PROPERTY(bool isAltOn MEMBER isAltOn_ NOTIFY togglesChanged)

public:
    static constexpr int kSuggestionCount = 4;

    KeyboardOvra(KeyboardOptions options, QString language);

    void Incoming(const QString& value);
    Q_INVOKABLE void Apply();
    Q_INVOKABLE void Cancel();
    Q_INVOKABLE void Read();
    Q_INVOKABLE void SetWord(int id);
    /// The text field reports a moved caret or selection.
    Q_INVOKABLE void SetCaretFromInput(int anchor, int caret);

    [[nodiscard]] Keyboard* Grid() { return &grid_; }
    [[nodiscard]] bool IsPassword() const { return options_.isPassword; }
    [[nodiscard]] QString Prompt() const { return options_.prompt; }
    [[nodiscard]] QString Placeholder() const { return options_.placeholder; }
    [[nodiscard]] QString Text() const { return input_.Text(); }
    [[nodiscard]] int Caret() const { return static_cast<int>(input_.Caret()); }
    [[nodiscard]] QStringList Suggestions() const { return suggestions_; }

signals:
    void textChanged();
    void suggestionsChanged();
    void togglesChanged();
    void anyClicked();
    void readRequested(const QString& text);
    void closed();

private:
    void OnKey(const QString& value);
    void ReInitialization(KeyboardLayout layout);
    void ChooseABC();
    void Learn(qsizetype offset);
    void SearchForWord();

    KeyboardOptions options_;
    QString language_;
    Shielded<Keyboard> grid_;
    TypedText input_;
    LearnedWords words_;
    QStringList suggestions_;
    bool isShiftOn_ = false;
    bool isAltOn_ = false;
};

}  // namespace ovra
