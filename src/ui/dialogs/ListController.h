#pragma once

#include <optional>

#include "ui/dialogs/Dialog.h"

namespace ovra {

class ListController;

using ListAction = std::function<void(ListController& list)>;

/// One row of the list pop-up. Each of its buttons shows only when it has an action.
struct ListRow {
    /// Shown as it is, and what the search looks in.
    QString title;
    ListAction onClick;
    /// Closes the list after `onClick`, without the list's `additional`.
    bool closeAfterClick = false;
    ListAction onDelete;
    ListAction onUp;
    ListAction onDown;
    ListAction onEdit;
    /// For a row whose edit button does something else than editing it.
    QString editIcon = "edit";
    /// A Polish source.
    QString editCaption = "Edytuj";
    /// Marks the choice in force. The list opens on it.
    bool selected = false;
    /// A symbol whose picture stands before the title.
    std::optional<int> pictogramID;
    /// A QML file that draws the row in place of its title, with its initial properties.
    QString content;
    QVariantMap contentProperties;
};

struct ListOptions {
    /// Shows the add button.
    ListAction onAdd;
    bool searchEnabled = false;
    /// The rows share the whole height, as long as each stays large enough to press.
    bool fillAll = false;
    /// Runs when the user closes the list without a choice.
    VoidMethod additional;
    double elementsVisibleAtOnce = 6;
    /// A Polish source that tells the user of an empty list what to do.
    QString emptyHint;
};

/// The list pop-up: a title and rows to choose from, with an optional search and add button.
class ListController : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QVariantList rows READ RowsForQml NOTIFY rowsChanged)
    Q_PROPERTY(QVariantMap options READ OptionsForQml CONSTANT)

public:
    enum class Button { Delete, Up, Down, Edit };
    Q_ENUM(Button)

    /// Translates the title.
    static ListController* Create(const QString& title, QList<ListRow> rows, ListOptions options = {});
    /// Plain choices that close the list. Shows nothing and returns null when there are none.
    static ListController* CreateSimple(const QString& title, const QList<std::pair<QString, VoidMethod>>& elements);

    using Dialog::Dialog;

    void AddElement(ListRow row);
    /// Keeps the search and the scroll position. A row's own action may call this.
    void SetRows(QList<ListRow> rows);

    /// Closes it after a choice.
    void Clear() { Close(); }
    /// Closes it as the user does: `additional` runs first.
    Q_INVOKABLE void Disable() { Finish(options_.additional, Closing::Quietly); }

    Q_INVOKABLE void AddButton();
    Q_INVOKABLE void Click(int row);
    Q_INVOKABLE void Press(int row, ovra::ListController::Button button);

signals:
    void rowsChanged();

private:
    [[nodiscard]] QVariantList RowsForQml() const;
    [[nodiscard]] QVariantMap OptionsForQml() const;
    void Run(const ListAction& action);

    QList<ListRow> rows_;
    ListOptions options_;
};

}  // namespace ovra
