import QtQuick
import Ovra.Ui

DialogFrame {
    id: frame

    required property TimePicker dialog

    title: dialog.title
    icon: Icons.clock

    Repeater {
        model: frame.dialog.rows

        TimeDialogRow {
            required property TimePickerUnitRow modelData

            width: parent.width
            row: modelData
            fieldName: frame.title
        }
    }

    buttons: DialogButton {
        kind: ActionButton.Primary
        icon: Icons.accept
        caption: Texts.tr("OK")
        onActivated: frame.dialog.Disable()
    }
}
