import QtQuick
import Ovra.Ui
import Ovra.Personal

// Today's tasks, those still to do first.
Item {
    id: today

    required property TasksManager tab

    EmptyHint {
        anchors.fill: parent
        visible: today.tab.rows.length === 0
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        text: Texts.tr("Na dziś nie ma zadań. Zaplanuj szablon na ten dzień albo dodaj go jako zadanie tymczasowe.")
    }

    LazyList {
        anchors.fill: parent
        visible: today.tab.rows.length > 0
        spacing: Theme.gap
        model: today.tab.rows

        delegate: TaskRow {
            required property var modelData
            required property int index

            width: ListView.view.width
            task: modelData
            // Qt 6.4's linter does not see this file's ids inside a component.
            onStepTapped: step => today.tab.OnClick(index, step) // qmllint disable unqualified
        }
    }
}
