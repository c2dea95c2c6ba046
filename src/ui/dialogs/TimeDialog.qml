import QtQuick
import Ovra.Ui

DialogFrame {
    id: frame

    required property TimePicker dialog

    title: dialog.title
    icon: Icons.clock

    Repeater {
        // Qt 6.4's linter does not know a property that holds a list of objects.
        model: frame.dialog.rows // qmllint disable type

        TimeDialogRow {
            required property TimePickerUnitRow modelData

            width: parent.width
            row: modelData
            // Qt 6.4's linter does not see this file's ids inside a component.
            fieldName: frame.title // qmllint disable unqualified
        }
    }

    buttons: DialogButton {
        kind: ActionButton.Primary
        icon: Icons.accept
        caption: Texts.tr("OK")
        onActivated: frame.dialog.Disable()
    }
}
