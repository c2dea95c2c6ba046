import QtQuick
import Ovra.Ui

// A picture, shown small, or a folder, with its name under it.
Selectable {
    id: tile

    required property string fileName
    required property url url
    required property bool folder
    required property bool selected

    readonly property int inset: Theme.gapSmall

    Accessible.checkable: !folder
    Accessible.checked: selected

    Card {
        anchors.fill: parent
        anchors.margins: tile.inset
        color: tile.pressed ? Theme.accentSoftPressed : tile.hovered ? Theme.accentSoft : Theme.card
        border.width: tile.selected ? Theme.borderStrong : Theme.border
        border.color: tile.selected ? Theme.accent : Theme.line

        Item {
            id: pictureArea

            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: caption.top; margins: Theme.gapSmall }

            Icon {
                anchors.centerIn: parent
                visible: tile.folder || thumbnail.status === Image.Error
                name: tile.folder ? Icons.folder : Icons.picture
                size: Math.max(1, Math.min(parent.width, parent.height) * 0.7)
                color: tile.folder ? Theme.folder : Theme.inkSoft
            }
            Image {
                id: thumbnail

                anchors.fill: parent
                visible: !tile.folder
                source: tile.folder ? "" : tile.url
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                autoTransform: true
                // The folder's pictures go with the screen.
                cache: false
            }
            Spinner {
                anchors.centerIn: parent
                visible: thumbnail.status === Image.Loading
            }
        }

        Label {
            id: caption

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
            text: tile.fileName
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSmall
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: tile.inset + Theme.gapSmall }
        visible: tile.selected
        width: Theme.px(36)
        height: width
        radius: width / 2
        color: Theme.accent

        Icon { anchors.centerIn: parent; name: Icons.accept; size: parent.width * 0.7; color: Theme.inkOnAccent }
    }

    name: folder ? Texts.tr("Folder {0}").replace("{0}", fileName) : fileName
}
