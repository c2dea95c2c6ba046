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

    ScrollArea {
        anchors.fill: parent
        visible: today.tab.rows.length > 0

        Repeater {
            model: today.tab.rows

            TaskRow {
                required property var modelData
                required property int index

                width: parent?.width ?? 0
                task: modelData
                onStepTapped: step => today.tab.OnClick(index, step)
            }
        }
    }
}
