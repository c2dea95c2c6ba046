import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// A resource attached to a message: its picture, name and size. A tap takes it off the message.
Selectable {
    id: row

    required property var attachment

    signal removed

    implicitHeight: Math.max(Theme.target, layout.implicitHeight + 2 * Theme.gapSmall)
    name: Texts.tr("Usuń załącznik") + ": " + attachment.name
    onActivated: removed()

    Card {
        anchors.fill: parent
        color: row.pressed ? Theme.accentSoftPressed : row.hovered ? Theme.accentSoft : Theme.ground
    }

    RowLayout {
        id: layout

        anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.gap }
        spacing: Theme.gap

        ImageItem {
            Layout.preferredWidth: Theme.icon
            Layout.preferredHeight: Theme.icon
            visible: row.attachment.hasPicture
            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            image: row.attachment.picture // qmllint disable type
        }
        Icon { visible: !row.attachment.hasPicture; name: Icons[row.attachment.icon] }
        Label { Layout.fillWidth: true; text: row.attachment.name; elide: Text.ElideRight; wrapMode: Text.NoWrap }
        Label { text: row.attachment.size; color: Theme.inkSoft; font.pixelSize: Theme.textSmall; wrapMode: Text.NoWrap }
        Icon { name: Icons.close }
    }
}
