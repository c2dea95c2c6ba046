import QtQuick
import Ovra.Ui
import Ovra.Web

// A catalogue tile: the resource's icon, or the app's logo while it has none, over its name and average grade.
Selectable {
    id: tile

    required property ResourceUnit unit

    name: unit.text
    scanOrder: SelectableItem.ScanContent
    onActivated: unit.OnClick()

    Card {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: tile.pressed ? Theme.accentSoftPressed : tile.hovered ? Theme.accentSoft : Theme.card
    }

    Item {
        id: picture

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
        height: parent.height - caption.height - 3 * Theme.gapSmall

        ImageItem {
            anchors.fill: parent
            visible: tile.unit.imageDownloaded
            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            image: tile.unit.image // qmllint disable type
        }
        Logo {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.7
            height: width
            visible: !tile.unit.imageDownloaded
        }
    }

    Label {
        id: caption

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        height: Theme.px(64)
        text: tile.unit.text
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignHCenter
    }
}
