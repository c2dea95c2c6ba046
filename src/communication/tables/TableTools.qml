import QtQuick
import Ovra.Ui
import Ovra.Communication

// Edit mode's tools. Those that need a selection appear with one.
EditToolbar {
    id: bar

    required property TableEditor editor

    readonly property bool selecting: editor.selectedCount > 0

    title: selecting ? editor.selectedCount : ""
    onAddRequested: editor.AddNew()
    onSelectAllRequested: editor.SelectAll()

    EditTool { visible: bar.editor.selectedCount === 1; icon: Icons.edit; caption: Texts.tr("Zmień"); onActivated: bar.editor.EditSelected() }
    EditTool { visible: bar.selecting; icon: Icons.insertBefore; caption: Texts.tr("Wstaw przed"); onActivated: bar.editor.ReplaceSelected() }
    EditTool {
        visible: bar.selecting && bar.editor.hasOtherTables
        icon: Icons.moveToFolder
        caption: Texts.tr("Przenieś")
        onActivated: bar.editor.MoveSelectedToTable()
    }
    EditTool {
        visible: bar.selecting
        kind: ActionButton.Danger
        icon: Icons.remove
        caption: Texts.tr("Usuń")
        onActivated: bar.editor.DeleteSelected()
    }
}
