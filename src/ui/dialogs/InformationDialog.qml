import QtQuick
import Ovra.Ui

DialogFrame {
    id: frame

    required property Information dialog

    title: dialog.title
    icon: [Icons.info, Icons.warning, Icons.error][dialog.type]
    tint: [Theme.accent, Theme.warning, Theme.danger][dialog.type]
    readable: true
    onReadRequested: dialog.ReadMessage()
    Accessible.description: Texts.plain(dialog.message)

    Label { width: parent.width; text: frame.dialog.message }

    buttons: DialogButton {
        kind: ActionButton.Primary
        icon: Icons.accept
        caption: Texts.tr("OK")
        onActivated: frame.dialog.AcceptAction()
    }
}
