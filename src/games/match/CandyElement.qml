import QtQuick
import Ovra.Ui
import Ovra.Games

// One tile of match-three. While a tile is chosen, it and its neighbours come first in a switch's scan.
Selectable {
    id: tile

    required property int index
    required property int kind
    required property int tint
    required property int bonus
    required property bool vanishing
    required property int drops
    required property bool near
    required property CandyGame game

    readonly property var grounds: ["#FFFFFF", "#C9CED8", "#B8ECF2", "#FFE1B3", "#E4D4F4", "#FFF0A0"]

    readonly property int line: game.columns > 0 ? Math.floor(index / game.columns) : 0

    // The place in the name tells the tiles of one kind apart, for a screen reader and for the scan.
    name: Texts.fill(Texts.tr("{0}, wiersz {1}, kolumna {2}"),
                     [kind >= 0 && kind < game.names.length ? game.names[kind] : Texts.tr("Puste pole"),
                      line + 1, index - line * game.columns + 1])
    scanOrder: near ? SelectableItem.ScanContent - 1 : SelectableItem.ScanContent
    clip: true
    onActivated: game.Click(index)
    onDropsChanged: if (drops > 0) fall.restart()

    Rectangle {
        anchors.fill: parent
        anchors.margins: Math.max(1, Math.round(parent.width * 0.03))
        radius: Theme.radius
        color: tile.grounds[tile.tint]
        border.color: tile.pressed ? Theme.accent : Theme.line
        border.width: tile.tint === CandyTiles.Selected ? Theme.borderStrong : Theme.border
    }

    Item {
        id: face

        width: tile.width
        height: tile.height

        // Drawn from the image store, as the board draws its tiles.
        SymbolImage {
            id: picture

            anchors.fill: parent
            anchors.margins: parent.width * 0.12
            visible: tile.kind >= 0
            symbolId: tile.game.pictograms[Math.max(0, tile.kind)] ?? 0
        }
    }

    Label {
        anchors.centerIn: parent
        visible: tile.vanishing && tile.bonus > 0
        text: "+" + tile.bonus
        font.pixelSize: Math.max(Theme.textSmall, tile.height * 0.28)
        font.bold: true
        color: Theme.ink
    }

    // Waits half a second, then shrinks until it is gone.
    SequentialAnimation {
        running: tile.vanishing
        onStopped: picture.scale = 1

        PauseAnimation { duration: 500 }
        NumberAnimation { target: picture; property: "scale"; to: 0.17; duration: 330; easing.type: Easing.OutQuad }
    }

    NumberAnimation {
        id: fall

        target: face
        property: "y"
        from: -tile.height
        to: 0
        duration: 200
    }
}
