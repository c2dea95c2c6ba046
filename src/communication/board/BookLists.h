#pragma once

#include "data/views/DataReferenceTree.h"
#include "ui/dialogs/ListController.h"

namespace ovra {

/// The carer's lists of categories and of their books, where books are chosen, added, renamed and deleted.
class BookLists : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void ChooseViewCategoryWithEdit();

signals:
    /// Another book is current now.
    void bookChanged();
    void bookAdded();
    void bookRenamed();
    void bookDeleted();

private:
    void ShowBooks(const QString& category);
    [[nodiscard]] ListRow RowOf(const DataReferenceTree& book);
    void ChooseBook(const QString& bookID);
    void AddBook(ListController& list, const QString& category);
    void RenameBook(ListController& list, const QString& bookID);
    void DeleteBook(ListController& list, const QString& bookID);
};

}  // namespace ovra
