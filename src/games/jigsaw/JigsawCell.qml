import QtQuick
import Ovra.Ui
import Ovra.Games

// A place on the board. It takes a dragged piece, or the chosen one when it is pressed.
Item {
    id: cell

    required property int index
    required property PuzzleGame view
    required property JigsawLayout layout

    readonly property bool waiting: place.enabled && view.chosen >= 0

    width: layout.cellWidth
    height: layout.cellHeight

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        color: place.pressed ? Theme.accentSoftPressed : place.hovered || drop.containsDrag ? Theme.accentSoft : Theme.card
        border.color: cell.waiting ? Theme.accent : Theme.line
        border.width: cell.waiting ? Theme.borderStrong : Theme.border
    }
    // A preview of the dragged piece. Qt 6.4's linter does not know QImage, which the item takes as it is.
    ImageItem { anchors.fill: parent; opacity: 0.5; visible: drop.containsDrag && cell.view.lifted >= 0; image: cell.view.picture; part: cell.view.PiecePart(cell.view.lifted) } // qmllint disable type
    Selectable {
        id: place

        anchors.fill: parent
        name: Texts.tr("Miejsce") + " " + (cell.index + 1)
        scanOrder: Selectable.ScanContent
        enabled: cell.view.chosen >= 0 || !cell.layout.stepwise
        onActivated: cell.view.TapCell(cell.index)
    }
    DropTarget {
        id: drop

        anchors.fill: parent
        shiftID: cell.layout.kind
        onDropped: cell.view.DropOnCell(cell.index)
    }
}
