#pragma once

#include "communication/board/SymbolMatcher.h"
#include "ui/shell/View.h"

namespace ovra {

/// The ways of putting words into the sentence without walking the board's folders.
class WordInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the board")

public:
    explicit WordInput(View& board) : QObject(&board), board_(board) {}

    /// Asks for a text and adds it as one word, just as it was typed.
    Q_INVOKABLE void AddVirtualElement();
    /// Offers the current book's words in alphabetical order.
    Q_INVOKABLE void Search();
    /// Asks for a phrase and adds the best symbol for each of its words.
    Q_INVOKABLE void SentenceMaker();

private:
    void AddMatches(const QString& phrase) const;

    View& board_;
    SymbolMatcher matcher_;
};

}  // namespace ovra
