import QtQuick
import Ovra.Ui

DialogFrame {
    id: frame

    required property PopUpText dialog

    title: dialog.title
    icon: dialog.password ? Icons.lock : Icons.edit
    Component.onCompleted: field.takeFocus()

    InputField {
        id: field

        width: parent.width
        name: placeholder || frame.title
        prompt: frame.title
        placeholder: frame.dialog.placeholder
        maximumLength: frame.dialog.characterLimit
        password: frame.dialog.password
        text: frame.dialog.initialText
        onAccepted: frame.dialog.AcceptAction(text)
    }

    buttons: [
        DialogButton { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: frame.dialog.BackAction() },
        DialogButton {
            kind: ActionButton.Primary
            icon: Icons.accept
            caption: Texts.tr("OK")
            enabled: frame.dialog.Accepts(field.text)
            onActivated: frame.dialog.AcceptAction(field.text)
        }
    ]
}
