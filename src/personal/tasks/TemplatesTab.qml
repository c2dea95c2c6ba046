import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// The templates with their steps, and the way to a new one.
ColumnLayout {
    id: templates

    required property TemplatesManager tab

    spacing: Theme.gap

    ActionButton {
        Layout.alignment: Qt.AlignRight
        kind: ActionButton.Primary
        icon: Icons.add
        caption: Texts.tr("Nowy szablon")
        onActivated: templates.tab.AddTask()
    }

    EmptyHint {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: templates.tab.rows.length === 0
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        text: Texts.tr("Nie ma jeszcze szablonów. Dodaj pierwszy przyciskiem „Nowy szablon”.")
    }

    LazyList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: templates.tab.rows.length > 0
        spacing: Theme.gap
        model: templates.tab.rows

        delegate: TemplateRow {
            required property var modelData
            required property int index

            width: ListView.view.width
            task: modelData
            // Qt 6.4's linter does not see this file's ids inside a component.
            onStepTapped: step => templates.tab.RemoveStep(index, step) // qmllint disable unqualified
            onChooseSteps: templates.tab.AddElement(index) // qmllint disable unqualified
            onEdit: templates.tab.Edit(index) // qmllint disable unqualified
            onAccept: templates.tab.AcceptElement(index) // qmllint disable unqualified
            onRemove: templates.tab.DeleteElement(index) // qmllint disable unqualified
        }
    }
}
