import QtQuick
import Ovra.Ui

DialogFrame {
    id: frame

    required property PopUpYesNo dialog

    title: dialog.title
    icon: Icons.help
    hasBody: !picture.empty
    readable: true
    onReadRequested: dialog.ReadMessage()

    // Qt 6.4's linter does not know QImage, which the item takes as it is.
    ImageItem { id: picture; width: parent.width; height: frame.height * 0.45; image: frame.dialog.image } // qmllint disable type

    buttons: [
        DialogButton { icon: Icons.close; caption: Texts.tr("Nie"); onActivated: frame.dialog.BackAction() },
        DialogButton {
            kind: ActionButton.Primary
            icon: Icons.accept
            caption: Texts.tr("Tak")
            onActivated: frame.dialog.AcceptAction()
        }
    ]
}
