import QtQuick
import Ovra.Ui

Selectable {
    id: tile

    required property var modelData

    name: Texts.tr(modelData.caption)
    guarded: modelData.guarded
    scanOrder: SelectableItem.ScanContent

    Card {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: tile.pressed ? Theme.accentSoftPressed : tile.hovered ? Theme.accentSoft : Theme.card
    }

    Column {
        anchors.centerIn: parent
        spacing: Math.min(Theme.gapLarge, tile.height * 0.04)

        IconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            size: Math.min(tile.width * 0.55, tile.height * 0.5)
            icon: Icons[tile.modelData.icon]
        }
        Label {
            width: tile.width - 2 * Theme.px(20)
            height: Math.min(Theme.px(88), tile.height * 0.3)
            text: tile.name
            font.pixelSize: TextFit.LargestThatFits(text, Theme.font, true, width, height, Theme.titleSizes, lineHeight, true)
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Label {
        anchors { top: parent.top; right: parent.right; margins: Theme.px(16) }
        text: tile.modelData.count
        color: Theme.accent
        font.pixelSize: Theme.textLarge
        font.bold: true
    }
}
