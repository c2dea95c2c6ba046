import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The small box that asks for a yes or a no.
Card {
    id: box

    required property MessageControl control

    visible: control.open
    implicitWidth: layout.implicitWidth + 2 * Theme.gap
    implicitHeight: layout.implicitHeight + 2 * Theme.gap

    ColumnLayout {
        id: layout

        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Label { Layout.fillWidth: true; text: box.control.message }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            DialogButton { icon: Icons.close; caption: Texts.tr("Nie"); onActivated: box.control.EndButton() }
            DialogButton { icon: Icons.accept; caption: Texts.tr("Tak"); onActivated: box.control.AcceptButton() }
        }
    }
}
