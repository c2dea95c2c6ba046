import QtQuick
import Ovra.Ui

// All there is before the main scene: a spinner, or why the app needs its permissions.
Item {
    id: root

    required property PermissionsAN gate
    readonly property var phrase: gate.phrase

    anchors.fill: parent

    Spinner { anchors.centerIn: parent; visible: !root.gate.explaining }

    DialogFrame {
        visible: root.gate.explaining
        title: root.phrase.title
        icon: Icons.lock
        Accessible.ignored: !visible
        Accessible.description: root.phrase.message

        Label { width: parent.width; text: root.phrase.message }

        buttons: [
            DialogButton { icon: Icons.right; caption: root.phrase.proceed; onActivated: root.gate.GoToMain() },
            DialogButton {
                kind: ActionButton.Primary
                icon: Icons.settings
                caption: root.phrase.settings
                onActivated: root.gate.GoToSettings()
            }
        ]
    }
}
