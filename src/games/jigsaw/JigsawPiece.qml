import QtQuick
import Ovra.Ui
import Ovra.Games

// One piece: loose and tilted in the tray, or straight on a cell of the board. It is dragged, or chosen by a press.
Selectable {
    id: piece

    required property int index
    required property JigsawScreen screen

    readonly property PuzzleGame view: screen.view
    readonly property var data: view.pieces[index]
    readonly property int cell: data ? data.cell : -1
    readonly property bool placed: cell >= 0
    readonly property bool chosen: view.chosen === index
    readonly property point boardAt: screen.board.mapToItem(screen, 0, 0)
    readonly property real looseSize: screen.looseSize

    name: Texts.tr("Element") + " " + (index + 1)
    scanOrder: Selectable.ScanContent
    // The lifted piece goes, so that what lies under it takes the drop.
    visible: data !== undefined && !view.finished && !driver.dragging
    enabled: !screen.stepwise || view.chosen < 0 || chosen
    z: chosen ? 2 : placed ? 0 : 1
    width: placed ? screen.board.cellWidth : looseSize
    height: placed ? screen.board.cellHeight : looseSize / screen.aspect
    x: placed ? boardAt.x + (cell % view.columns) * screen.board.cellWidth
              : screen.tray.x + looseSize / 2 + (data ? data.dealtX : 0) * (screen.tray.width - 2 * looseSize)
    y: placed ? boardAt.y + Math.floor(cell / view.columns) * screen.board.cellHeight
              : screen.tray.y + looseSize / 2 + (data ? data.dealtY : 0) * (screen.tray.height - 2 * looseSize)
    rotation: placed ? 0 : (data ? data.tilt : 0)
    onActivated: view.TapPiece(index)

    // Qt 6.4's linter does not know QImage, which the item takes as it is.
    ImageItem { anchors.fill: parent; image: piece.view.PiecePicture(piece.index) } // qmllint disable type
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: piece.chosen || piece.hovered ? Theme.accent : Theme.line
        border.width: piece.chosen ? 2 * Theme.borderStrong : piece.hovered ? Theme.borderStrong : Theme.border
    }
    ElementReplacement {
        id: driver

        anchors.fill: parent
        shiftID: JigsawScreen.Piece
        payload: piece.index
        onStarted: drag => {
            piece.view.BeginDrag(piece.index)
            drag.finished.connect(() => piece.view.EndDrag())
        }
        // A piece dropped on another lands where that one lies.
        onDropped: piece.placed ? piece.view.DropOnCell(piece.cell) : piece.view.DropOnTray()
    }
}
