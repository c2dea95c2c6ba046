#pragma once

#include "ui/shell/ViewContainer.h"

namespace ovra {

/// What the two pickers share: they lie over the current screen without becoming it, have a title and a search text,
/// and close without an answer on the back key and when the user goes home.
class PickerView : public ovra::ViewContainer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// A Polish source.
    Q_PROPERTY(QString title MEMBER title_ NOTIFY opened)
    /// Fill the "{0}", "{1}"... of the translated title.
    Q_PROPERTY(QStringList titleValues MEMBER titleValues_ NOTIFY opened)
    Q_PROPERTY(QString searchText READ SearchText WRITE Search NOTIFY searchTextChanged)

public:
    explicit PickerView(const QString& qml);

    void OnAppStart() override;

    Q_INVOKABLE virtual void Complete() = 0;
    Q_INVOKABLE virtual void Decline() = 0;

    [[nodiscard]] const QString& SearchText() const { return searchText_; }
    void Search(const QString& text);

signals:
    void opened();
    void searchTextChanged();

protected:
    /// Shows the picker with its grid. Both pickers keep their grid's settings under one name.
    void Open(const QString& title, GridSetup setup, QStringList titleValues = {});
    /// Runs the caller's callback and closes, unless that has opened the picker anew.
    void Answer(const VoidMethod& callback);
    /// The entries whose names hold the search text.
    [[nodiscard]] InitEntries Matching(InitEntries entries) const;
    /// The members of a catalog of symbols, or of a folder of the current book.
    [[nodiscard]] static InitEntries ChildrenOf(int folderID, bool ofSymbols);

private:
    QString title_;
    QStringList titleValues_;
    QString searchText_;
    int openings_ = 0;
    bool toolsBefore_ = false;
};

}  // namespace ovra
