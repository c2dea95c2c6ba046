import QtQuick
import Ovra.Ui
import Ovra.Communication
import Ovra.Library

// Edit mode's tools. Those that need a selection appear with one.
EditToolbar {
    id: bar

    required property View_Book view

    readonly property bool selecting: view.selectedCount > 0

    title: selecting ? view.selectedCount : view.folderName || Texts.tr("Biblioteka symboli")
    onAddRequested: view.GoToNewPictogram()
    onSelectAllRequested: view.SelectAll()

    EditTool { visible: bar.view.selectedCount === 1; icon: Icons.edit; caption: Texts.tr("Edytuj"); onActivated: bar.view.EditSelected() }
    EditTool { visible: bar.selecting; icon: Icons.moveToFolder; caption: Texts.tr("Przenieś"); onActivated: bar.view.MoveSelected() }
    EditTool { icon: Icons.tune; caption: Texts.tr("Szybki przybornik"); onActivated: bar.view.AdditionalFunctionsForSelected() }
    EditTool {
        visible: bar.selecting
        kind: ActionButton.Danger
        icon: Icons.remove
        caption: Texts.tr("Usuń")
        onActivated: bar.view.DeleteSelected()
    }
}
