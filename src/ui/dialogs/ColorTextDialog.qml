import QtQuick
import Ovra.Ui

DialogFrame {
    id: frame

    required property PopUpColorText dialog
    readonly property var prompt: dialog.prompt

    title: dialog.title
    icon: Icons.edit
    Component.onCompleted: field.takeFocus()

    InputField {
        id: field

        width: parent.width
        name: placeholder || frame.title
        prompt: frame.title
        placeholder: frame.prompt.placeholder
        maximumLength: frame.prompt.characterLimit
        text: frame.prompt.text
        onAccepted: frame.dialog.AcceptAction(text)
    }

    Flow {
        width: parent.width
        spacing: Theme.gap

        Repeater {
            model: frame.prompt.colors

            ColorSwatch {
                required property int index
                required property var modelData

                name: Texts.fill(Texts.tr("Kolor {0}"), [index + 1])
                color: modelData
                // Qt 6.4's linter does not see this file's ids inside a component.
                checked: index === frame.dialog.color // qmllint disable unqualified
                onActivated: frame.dialog.ChangeColor(index) // qmllint disable unqualified
            }
        }
    }

    buttons: [
        DialogButton { icon: Icons.close; caption: frame.prompt.backCaption; onActivated: frame.dialog.BackAction() },
        DialogButton {
            kind: ActionButton.Primary
            icon: Icons.accept
            caption: frame.prompt.acceptCaption
            enabled: field.text !== ""
            onActivated: frame.dialog.AcceptAction(field.text)
        }
    ]
}
