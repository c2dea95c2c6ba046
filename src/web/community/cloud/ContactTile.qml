import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One friend: the picture and the name, chosen or not for sharing, and the way to delete the friend.
Rectangle {
    id: tile

    required property ContactUnit contact
    property bool choosing: false

    implicitHeight: row.implicitHeight + 2 * Theme.gapSmall
    radius: Theme.radius
    color: contact.chosen ? Theme.accentSoft : contact.newMessage ? Qt.alpha(Theme.success, 0.15) : Theme.ground
    border.color: contact.chosen ? Theme.accent : "transparent"
    border.width: Theme.borderStrong

    RowLayout {
        id: row

        anchors { fill: parent; margins: Theme.gapSmall }
        spacing: Theme.gap

        Selectable {
            id: choose

            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Math.max(Theme.target, face.height)
            name: tile.contact.title
            scanOrder: Selectable.ScanContent
            Accessible.role: tile.choosing ? Accessible.CheckBox : Accessible.StaticText
            Accessible.checkable: tile.choosing
            Accessible.checked: tile.contact.chosen
            onActivated: tile.contact.OnClick()

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: choose.pressed ? Theme.pressTint : choose.hovered ? Theme.accentSoft : "transparent"
            }

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
                spacing: Theme.gap

                Item {
                    id: face

                    Layout.preferredWidth: Theme.px(56)
                    Layout.preferredHeight: Theme.px(56)

                    IconBadge { anchors.fill: parent; size: parent.width; icon: Icons.person; visible: picture.empty }
                    ImageItem {
                        id: picture

                        anchors.fill: parent
                        // Qt 6.4's linter does not know QImage, which the item takes as it is.
                        image: tile.contact.avatar // qmllint disable type
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: tile.contact.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    font.bold: true
                }
                Icon { name: Icons.accept; color: Theme.accent; visible: tile.contact.chosen }
            }
        }
        ActionButton {
            kind: ActionButton.Danger
            icon: Icons.remove
            caption: Texts.tr("Usuń")
            showCaption: !Theme.compact
            name: caption + ": " + tile.contact.title
            scanOrder: Selectable.ScanTools
            onActivated: tile.contact.DeleteContact()
        }
    }
}
