import QtQuick
import Ovra.Ui
import Ovra.Games

// One piece: loose and tilted in the tray, or straight on a cell of the board. It is dragged, or chosen by a press.
Selectable {
    id: piece

    required property int index
    required property PuzzleGame view
    required property JigsawLayout layout
    // Read again at every change of the board.
    readonly property int cell: view.revision >= 0 ? view.CellOf(index) : -1
    readonly property point lies: view.revision >= 0 ? view.LiesAt(index) : Qt.point(0, 0)
    readonly property bool placed: cell >= 0
    readonly property bool chosen: view.chosen === index
    readonly property point boardAt: layout.board.mapToItem(parent, 0, 0)
    readonly property real looseSize: layout.looseSize

    name: Texts.tr("Element") + " " + (index + 1)
    scanOrder: Selectable.ScanContent
    // The lifted piece goes, so that what lies under it takes the drop.
    visible: !view.finished && !driver.dragging
    enabled: !layout.stepwise || view.chosen < 0 || chosen
    z: chosen ? 2 : placed ? 0 : 1
    width: placed ? layout.cellWidth : looseSize
    height: placed ? layout.cellHeight : looseSize / layout.aspect
    x: placed ? boardAt.x + (cell % view.columns) * layout.cellWidth
              : inTray(layout.tray.x, layout.tray.width, lies.x, width)
    y: placed ? boardAt.y + Math.floor(cell / view.columns) * layout.cellHeight
              : inTray(layout.tray.y, layout.tray.height, lies.y, height)
    rotation: placed || view.revision < 0 ? 0 : view.TiltOf(index)
    onActivated: view.TapPiece(index)

    // Its place in the tray, kept inside the tray's edges.
    function inTray(start: real, length: real, share: real, size: real): real {
        return Math.max(start, Math.min(start + length - size, start + share * length - size / 2))
    }

    // Qt 6.4's linter does not know QImage, which the item takes as it is.
    ImageItem { anchors.fill: parent; image: piece.view.picture; part: piece.view.PiecePart(piece.index) } // qmllint disable type
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: piece.chosen || piece.hovered ? Theme.accent : Theme.line
        border.width: piece.chosen ? 2 * Theme.borderStrong : piece.hovered ? Theme.borderStrong : Theme.border
    }
    ElementReplacement {
        id: driver

        anchors.fill: parent
        shiftID: piece.layout.kind
        payload: piece.index
        onStarted: drag => {
            piece.view.BeginDrag(piece.index)
            // Where its middle was let go, in shares of the tray: over nothing, it stays there.
            drag.finished.connect(() => {
                const tray = piece.layout.tray
                const middle = drag.mapToItem(tray, drag.width / 2, drag.height / 2)
                piece.view.EndDrag(Qt.point(middle.x / tray.width, middle.y / tray.height))
            })
        }
        // A piece dropped on another lands where that one lies.
        onDropped: piece.placed ? piece.view.DropOnCell(piece.cell) : piece.view.DropOnTray()
    }
}
