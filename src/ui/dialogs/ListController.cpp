/*
 * Runs the list pop-up. The rows and their actions stay here, while QML gets plain maps with flags
 * for the buttons to show, and reports presses back by row index. The actions pass through Run,
 * which skips an empty one and a list that is no longer open. A change to the rows must emit
 * rowsChanged, or QML keeps the old ones.
 */
#include "ui/dialogs/ListController.h"

#include "settings/TextTranslationModule.h"

namespace ovra {

ListController* ListController::Create(const QString& title, QList<ListRow> rows, ListOptions options) {
    ListController* list = new Shielded<ListController>(TextTranslationModule::GetWord(title));
    list->rows_ = std::move(rows);
    list->options_ = std::move(options);
    list->Open("Ovra/Ui/dialogs/ListDialog.qml", Layer::Popup);
    // The back key counts as closing without a choice, so it goes through Disable and `additional`
    // runs.
    list->TakeBackSlot([list] { list->Disable(); });
    return list;
}

ListController* ListController::CreateSimple(const QString& title,
                                             const QList<std::pair<QString, VoidMethod>>& elements) {
    QList<ListRow> rows;
    for (const auto& element : elements) {
        // Adapts a callback that knows nothing of the list. An empty one still makes a row, which
        // then only closes the list.
        const auto click = [callback = element.second](ListController& /*list*/) {
            if (callback) {
                callback();
            }
        };
        rows.append({.title = element.first, .onClick = click, .closeAfterClick = true});
    }
    return rows.isEmpty() ? nullptr : Create(title, std::move(rows));
}

void ListController::AddElement(ListRow row) {
    rows_.append(std::move(row));
    emit rowsChanged();
}

void ListController::SetRows(QList<ListRow> rows) {
    rows_ = std::move(rows);
    emit rowsChanged();
}

void ListController::AddButton() {
    Run(options_.onAdd);
}

void ListController::Click(int row) {
    // A copy, as the action may replace the rows.
    const ListRow clicked = rows_.value(row);
    // For an index outside the list, value() gave a default row, whose empty action does nothing
    // and whose closeAfterClick is false.
    Run(clicked.onClick);
    if (clicked.closeAfterClick) {
        Clear();
    }
}

void ListController::Press(int row, Button button) {
    // Copied for the same reason as in Click: moving or deleting a row may call SetRows while the
    // action still runs.
    const ListRow pressed = rows_.value(row);
    switch (button) {
        case Button::Delete:
            return Run(pressed.onDelete);
        case Button::Up:
            return Run(pressed.onUp);
        case Button::Down:
            return Run(pressed.onDown);
        case Button::Edit:
            return Run(pressed.onEdit);
    }
}

QVariantList ListController::RowsForQml() const {
    QVariantList rows;
    for (const ListRow& row : rows_) {
        // The index of a map here is the row number that Click and Press get back, so no row may
        // be skipped or reordered.
        rows.append(QVariantMap{{"title", row.title},
                                {"selected", row.selected},
                                {"hasSymbol", row.pictogramID.has_value()},
                                {"symbol", row.pictogramID.value_or(0)},
                                {"content", row.content},
                                {"contentProperties", row.contentProperties},
                                {"canDelete", row.onDelete != nullptr},
                                {"canMoveUp", row.onUp != nullptr},
                                {"canMoveDown", row.onDown != nullptr},
                                {"canEdit", row.onEdit != nullptr},
                                {"editIcon", row.editIcon},
                                {"editCaption", row.editCaption}});
    }
    return rows;
}

QVariantMap ListController::OptionsForQml() const {
    return {{"canAdd", options_.onAdd != nullptr},
            {"canSearch", options_.searchEnabled},
            {"fillAll", options_.fillAll},
            {"visibleAtOnce", options_.elementsVisibleAtOnce},
            {"emptyHint", options_.emptyHint.isEmpty() ? "Lista jest pusta"_pl : options_.emptyHint}};
}

void ListController::Run(const ListAction& action) {
    if (action && IsOpen()) {
        action(*this);
    }
}

}  // namespace ovra
