import QtQuick
import Ovra.Ui

// A game in the list: its icon and title.
Selectable {
    id: tile

    required property var modelData

    name: Texts.tr(modelData.title)
    scanOrder: SelectableItem.ScanContent

    Card {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: tile.pressed ? Theme.accentSoftPressed : tile.hovered ? Theme.accentSoft : Theme.card
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        IconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            size: Math.min(tile.width * 0.5, tile.height * 0.45)
            icon: Icons[tile.modelData.icon]
        }
        Label {
            width: tile.width - 2 * Theme.gap
            height: Math.min(Theme.px(88), tile.height * 0.3)
            text: tile.name
            font.pixelSize: Theme.textTitle
            font.bold: true
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textSmall
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
