import QtQuick
import Ovra.Ui
import Ovra.Games

// The board on one side and the tray of loose pieces on the other. A piece is dragged onto a cell, or chosen and then
// placed by a tap on a cell; a switch scans the pieces and then the places.
ScreenPage {
    id: page

    required property PuzzleGame view

    readonly property bool wide: width >= height
    readonly property int margin: Theme.compact ? Theme.gapSmall : Theme.gap
    readonly property real aspect: view.pictureWidth > 0 ? view.pictureWidth / view.pictureHeight : 1
    // One switch or the eyes scan the pieces first, then only the places for the chosen one.
    readonly property bool stepwise: AccessState.paginationOnly
    // The tray has a square of places, one for each piece.
    readonly property int traySide: Math.ceil(Math.sqrt(Math.max(1, view.pieceCount)))
    readonly property real looseSize: Math.max(Theme.target, Math.min(tray.width / traySide, tray.height / traySide * aspect) * 0.78)
    readonly property JigsawLayout layout: JigsawLayout {
        board: board
        tray: tray
        cellWidth: board.cellWidth
        cellHeight: board.cellHeight
        looseSize: page.looseSize
        aspect: page.aspect
        stepwise: page.stepwise
    }

    Item {
        id: boardArea

        x: page.margin
        y: page.margin
        width: page.wide ? (page.width - 3 * page.margin) * 0.55 : page.width - 2 * page.margin
        height: page.wide ? page.height - 3 * page.margin - clockCard.height
                          : (page.height - 4 * page.margin - clockCard.height) * 0.55

        Card {
            id: board

            readonly property real side: Math.min(boardArea.width / page.aspect, boardArea.height)
            readonly property real cellWidth: width / Math.max(1, page.view.columns)
            readonly property real cellHeight: height / Math.max(1, page.view.rows)

            anchors.centerIn: parent
            width: Math.floor(side * page.aspect)
            height: Math.floor(side)
            color: Theme.sunken

            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            ImageItem { anchors.fill: parent; visible: page.view.finished; image: page.view.picture } // qmllint disable type

            Grid {
                anchors.fill: parent
                columns: Math.max(1, page.view.columns)
                visible: !page.view.finished

                Repeater {
                    model: page.view.columns * page.view.rows

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    JigsawCell { view: page.view; layout: page.layout } // qmllint disable unqualified
                }
            }
        }
    }

    Card {
        id: clockCard

        x: page.margin
        y: page.height - height - page.margin
        width: boardArea.width
        height: Theme.target

        Row {
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Icon { anchors.verticalCenter: parent.verticalCenter; name: Icons.clock; size: Theme.icon; color: Theme.inkSoft }
            Label { text: page.view.clock; font.pixelSize: Theme.textLarge }
        }
    }

    Rectangle {
        id: tray

        x: page.wide ? boardArea.x + boardArea.width + page.margin : page.margin
        y: page.wide ? page.margin : boardArea.y + boardArea.height + page.margin
        width: page.wide ? page.width - x - page.margin : page.width - 2 * page.margin
        height: page.wide ? page.height - 2 * page.margin : clockCard.y - page.margin - y
        radius: Theme.radius
        color: trayDrop.containsDrag ? Theme.accentSoft : Theme.sunken

        DropTarget {
            id: trayDrop

            anchors.fill: parent
            shiftID: page.layout.kind
            onDropped: page.view.DropOnTray()
        }
    }

    Repeater {
        model: page.view.pieceCount

        // Qt 6.4's linter does not see this file's ids inside a component.
        JigsawPiece { view: page.view; layout: page.layout } // qmllint disable unqualified
    }
}
