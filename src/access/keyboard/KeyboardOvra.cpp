#include "access/keyboard/KeyboardOvra.h"

namespace ovra {

KeyboardOvra::KeyboardOvra(KeyboardOptions options, QString language)
    : options_(std::move(options)), language_(std::move(language)), input_(options_.initvalue) {
    grid_.SetListener([this](const QString& value) { OnKey(value); });
    options_.initialization ? options_.initialization(grid_) : ChooseABC();
    SearchForWord();
}

void KeyboardOvra::Incoming(const QString& value) {
    if (value == "?123") {
        ReInitialization(KeyboardLayout::Numeric);
    } else if (value == "ABC" || value == "shift" || value == "alt") {
        isShiftOn_ ^= value == "shift";
        isAltOn_ ^= value == "alt";
        emit togglesChanged();
        ChooseABC();
    } else if (value == "enter") {
        Apply();
    } else {
        value == "remove" ? input_.RemoveString() : input_.InsertString(value);
        if (value.size() == 1 && TypedText::kSeparators.contains(value)) {
            Learn(-2);
        }
        emit textChanged();
        SearchForWord();
    }
}

void KeyboardOvra::Apply() {
    Learn(0);
    // Closed first: the callback may open another keyboard.
    Cancel();
    if (options_.callback) {
        options_.callback(input_.Text());
    }
}

void KeyboardOvra::Cancel() {
    words_.Save();
    emit closed();
}

void KeyboardOvra::Read() {
    if (!options_.isPassword) {
        emit readRequested(input_.Text());
    }
}

void KeyboardOvra::SetWord(int id) {
    const auto word = input_.CurrentWord();
    if (word && !suggestions_.value(id).isEmpty()) {
        input_.ReplaceWord(*word, suggestions_[id]);
        emit textChanged();
        SearchForWord();
    }
}

void KeyboardOvra::SetCaretFromInput(int anchor, int caret) {
    input_.Select(anchor, caret);
    SearchForWord();
}

void KeyboardOvra::OnKey(const QString& value) {
    emit anyClicked();
    if (!options_.clickKeyAction || options_.defaultClickActionEnabled) {
        Incoming(value);
    }
    if (options_.clickKeyAction) {
        options_.clickKeyAction(value);
    }
}

void KeyboardOvra::ReInitialization(KeyboardLayout layout) {
    grid_.Clear();
    BuildLayout(grid_, layout, language_);
}

void KeyboardOvra::ChooseABC() {
    if (isAltOn_) {
        ReInitialization(isShiftOn_ ? KeyboardLayout::AbcAltCap : KeyboardLayout::AbcAlt);
    } else {
        ReInitialization(isShiftOn_ ? KeyboardLayout::AbcCap : KeyboardLayout::Abc);
    }
}

void KeyboardOvra::Learn(qsizetype offset) {
    if (const auto word = input_.CurrentWord(offset); word && !options_.isPassword) {
        words_.TryAddToList(word->text);
    }
}

void KeyboardOvra::SearchForWord() {
    const auto word = input_.CurrentWord();
    suggestions_ = word && !options_.isPassword ? words_.Matches(word->text, kSuggestionCount) : QStringList();
    emit suggestionsChanged();
}

}  // namespace ovra
