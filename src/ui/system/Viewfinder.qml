import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// What the camera sees, as large as the window allows.
Surface {
    id: root

    required property CameraDialog dialog

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: dialog.title

    Rectangle { anchors.fill: parent; color: Theme.ground }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        ImageItem {
            id: picture

            Layout.fillWidth: true
            Layout.fillHeight: true
            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            image: root.dialog.frame // qmllint disable type

            Spinner { anchors.centerIn: parent; visible: picture.empty }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Theme.px(640)
            spacing: Theme.gap

            DialogButton { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: root.dialog.Cancel() }
            DialogButton {
                kind: ActionButton.Primary
                enabled: !picture.empty
                icon: Icons.camera
                caption: Texts.tr("Zrób zdjęcie")
                onActivated: root.dialog.TakePhoto()
            }
        }
    }
}
