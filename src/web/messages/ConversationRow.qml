import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One conversation: the partner's picture, name and count of messages, and the sign of messages not seen yet.
Selectable {
    id: row

    required property MessangerClientTile modelData

    name: modelData.title
    scanOrder: Selectable.ScanContent
    implicitHeight: Math.max(Theme.target, layout.implicitHeight + 2 * Theme.gapSmall)
    Accessible.role: Accessible.ListItem
    Accessible.description: modelData.marked ? Texts.tr("Nowa wiadomość") : ""
    onActivated: modelData.OnClick()

    Card {
        anchors.fill: parent
        color: row.pressed ? Theme.accentSoftPressed
             : row.modelData.current ? Theme.accentSoft
             : row.hovered ? Theme.accentSoft : Theme.card
        border.width: row.modelData.current ? 2 * Theme.border : Theme.border
        border.color: row.modelData.current ? Theme.accent : Theme.line
    }

    RowLayout {
        id: layout

        anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.gap }
        spacing: Theme.gap

        Item {
            Layout.preferredWidth: Theme.icon + Theme.gap
            Layout.preferredHeight: Layout.preferredWidth
            Layout.fillHeight: false

            Icon {
                anchors.centerIn: parent
                name: Icons.person
                size: Theme.icon
                color: Theme.inkSoft
                visible: !row.modelData.hasPicture
            }
            TilePicture {
                anchors.fill: parent
                visible: row.modelData.hasPicture
                // Qt 6.4's linter does not know QImage, which the item takes as it is.
                image: row.modelData.picture // qmllint disable type
            }
        }
        Label {
            Layout.fillWidth: true
            text: row.modelData.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: row.modelData.marked
        }
        Icon {
            name: Icons.mail
            size: Theme.icon
            color: Theme.accent
            visible: row.modelData.marked
        }
    }
}
