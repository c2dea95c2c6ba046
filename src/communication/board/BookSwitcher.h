#pragma once

#include <QQmlEngine>

#include "communication/board/BookLists.h"

namespace ovra {

/// The board's title bar: it names the current book and its neighbours, and changes between books.
class BookSwitcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the board")
    // Each has a `name`, `hasCover` and the cover's `symbolId`. With a single book the neighbours' names are empty.
    Q_PROPERTY(QVariantMap current MEMBER current_ NOTIFY titlesChanged)
    Q_PROPERTY(QVariantMap previous MEMBER previous_ NOTIFY titlesChanged)
    Q_PROPERTY(QVariantMap next MEMBER next_ NOTIFY titlesChanged)

public:
    explicit BookSwitcher(QObject* parent);

    void ActualizeTitles();

    Q_INVOKABLE void MoveLeft() { Step(-1); }
    Q_INVOKABLE void MoveRight() { Step(1); }
    /// Opens the picker that shows every book as a tile.
    Q_INVOKABLE void ShowAllViews();

    [[nodiscard]] BookLists& Lists() { return lists_; }

signals:
    /// The current book has to be opened anew.
    void bookChanged();
    /// By 1 to the next book, by -1 to the previous.
    void stepped(int direction);
    void titlesChanged();

private:
    void Step(int direction);
    void Choose(const QString& bookID);

    BookLists lists_{this};
    QVariantMap current_;
    QVariantMap previous_;
    QVariantMap next_;
};

}  // namespace ovra
