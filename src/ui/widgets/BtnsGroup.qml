import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// A row of equally wide buttons, of which the one with the `current` value is filled.
RowLayout {
    id: group

    // Each has a `value`, an `icon` and a `caption`.
    required property var choices
    property var current

    signal chosen(var value)

    spacing: Theme.gapSmall

    Repeater {
        model: group.choices

        ActionButton {
            required property var modelData

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            stacked: true
            icon: modelData.icon
            caption: modelData.caption
            checked: modelData.value === group.current
            // Qt 6.4's linter does not see this file's ids inside a component.
            onActivated: group.chosen(modelData.value) // qmllint disable unqualified
        }
    }
}
