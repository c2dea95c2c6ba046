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
        // Fitting a hint that is not shown would cost each opening of a full day.
        text: visible ? Texts.tr("Na dziś nie ma zadań. Zaplanuj szablon na ten dzień albo dodaj go jako zadanie tymczasowe.") : ""
    }

    LazyList {
        id: list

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
            onStepTapped: step => list.keepingPlace(() => today.tab.OnClick(index, step)) // qmllint disable unqualified
        }
    }
}
