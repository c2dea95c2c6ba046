import QtQuick
import Ovra.Ui
import Ovra.Communication

// Edit mode's tools. Those that need a selection appear with one.
EditToolbar {
    id: bar

    required property View_Main view

    readonly property BoardEditor editor: view.editor
    readonly property bool selecting: editor.selectedCount > 0

    // Qt 6.4's linter does not look into a map.
    title: selecting ? editor.selectedCount : view.folderName || view.books.current.name // qmllint disable type
    onAddRequested: editor.AddNewReference()
    onSelectAllRequested: editor.SelectAllReferences()

    EditTool { visible: bar.editor.selectedCount === 1; icon: Icons.palette; caption: Texts.tr("Wygląd"); onActivated: bar.editor.RenameElements() }
    EditTool { visible: bar.selecting; icon: Icons.insertBefore; caption: Texts.tr("Wstaw przed"); onActivated: bar.editor.ReferencesReplace() }
    EditTool { visible: bar.selecting; icon: Icons.moveToFolder; caption: Texts.tr("Przenieś"); onActivated: bar.editor.ReferencesMove() }
    EditTool {
        visible: bar.selecting
        kind: ActionButton.Danger
        icon: Icons.remove
        caption: Texts.tr("Usuń")
        onActivated: bar.editor.ReferencesDelete()
    }
}
