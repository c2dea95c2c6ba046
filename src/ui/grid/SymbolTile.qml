import QtQuick
import Ovra.Ui

// A symbol as a card in the colour of its word type, or as a folder. What only some tiles show is loaded on demand,
// because a board has dozens of them.
GridElement {
    id: tile

    // Whether its picture has arrived, or there is none to wait for.
    readonly property alias loaded: picture.ready

    readonly property int side: Math.min(width, height)
    readonly property int corner: Math.min(Theme.radius, side / 7)
    readonly property int edge: Math.max(2, Math.round(side / 32))
    readonly property bool folder: look.folder
    readonly property int tabHeight: folder ? Math.round(height * 0.09) : 0
    readonly property int inset: edge + Math.max(1, Math.round(side / 50))
    readonly property int innerHeight: height - tabHeight - 2 * inset
    // A phrase takes room from the picture, so that it wraps instead of shrinking.
    readonly property real labelShare: label.text.length > 21 ? 0.45 : label.text.length > 13 && label.text.includes(" ") ? 0.36 : 0.27
    readonly property int labelHeight: !look.showsText ? 0
                                     : !look.showsPicture ? innerHeight
                                     : Math.round(innerHeight * labelShare)

    name: look.text
    implicitWidth: Theme.px(120)
    implicitHeight: Theme.px(140)
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.ignored: !visible
    Accessible.onPressAction: Activate()
    onPulsed: pulse.restart()

    Rectangle {
        visible: tile.folder
        width: Math.round(tile.width * 0.46)
        height: tile.tabHeight + 2 * tile.corner
        radius: Math.min(tile.corner, tile.tabHeight)
        color: card.border.color
    }

    Rectangle {
        id: card

        y: tile.tabHeight
        width: tile.width
        height: tile.height - y
        radius: tile.corner
        color: tile.pressed ? Qt.tint(tile.look.fill, Theme.pressTint) : tile.look.fill
        border.width: tile.folder || tile.look.framed || tile.pressed || tile.hovered ? tile.edge : Theme.border
        border.color: tile.pressed || tile.hovered ? Theme.accent
                    : tile.folder ? Theme.folder
                    : tile.look.framed ? tile.look.frame : Theme.outline
    }

    SymbolImage {
        id: picture

        x: tile.inset
        y: tile.tabHeight + tile.inset + (tile.look.textOnTop ? tile.labelHeight : 0)
        width: tile.width - 2 * tile.inset
        height: tile.innerHeight - tile.labelHeight
        level: tile.imageSize
        symbolId: tile.look.symbolId
    }

    Label {
        id: label

        // The size that fills the room, where `Text.Fit` would choose and place it; a grid refreshes dozens of names
        // at once, and fitting each one anew would lay it out at several sizes every time.
        readonly property int largest: Math.floor(Math.max(4, Math.min(tile.height * 0.155, tile.width * 0.2)))

        x: tile.inset
        y: tile.look.textOnTop ? tile.tabHeight + tile.inset : tile.height - tile.inset - height
        width: picture.width
        height: tile.labelHeight
        visible: tile.labelHeight > 0
        text: tile.look.label
        color: tile.look.ink
        font.pixelSize: TextFit.PixelSize(text, Theme.font, true, width, height, largest, 4, lineHeight)
        bottomPadding: TextFit.BottomPadding(text, Theme.font, true, width, height, largest, 4, lineHeight)
        font.bold: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Loader {
        anchors.fill: card
        active: tile.look.selectMode || tile.look.marked || tile.look.hidden || tile.look.badge !== "" || tile.look.icon !== ""
        // Qt 6.4's linter does not see this file's ids inside a component.
        sourceComponent: TileMarks { cell: tile; pictureArea: Qt.rect(picture.x, picture.y - card.y, picture.width, picture.height) } // qmllint disable unqualified
    }

    SequentialAnimation {
        id: pulse

        NumberAnimation { target: tile; property: "scale"; to: 0.92; duration: Theme.quickMotion / 2 }
        NumberAnimation { target: tile; property: "scale"; to: 1; duration: Theme.quickMotion * 1.5; easing.type: Easing.OutBack }
    }
}
