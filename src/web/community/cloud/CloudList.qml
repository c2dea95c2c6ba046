import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One list of the cloud panel, as rows or as a grid, of which only the tiles on show exist.
ColumnLayout {
    id: list

    required property Resources_Mine view
    required property string title
    required property var tiles
    property string emptyText

    readonly property bool asList: view.displayAsList
    readonly property real rowHeight: Theme.target + 3 * Theme.gapSmall

    spacing: Theme.gapSmall

    Label {
        Layout.fillWidth: true
        text: list.title
        font { pixelSize: Theme.text; bold: true }
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        EmptyHint {
            anchors.fill: parent
            visible: list.tiles.length === 0
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.text
            text: list.emptyText
        }

        GridView {
            id: grid

            width: parent.width - (buttons.visible ? buttons.width + Theme.gapSmall : 0)
            height: parent.height
            cellWidth: list.asList ? width : Math.floor(width / list.view.columnCount)
            cellHeight: list.asList ? list.rowHeight : cellWidth
            cacheBuffer: 0
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: list.tiles

            delegate: Item {
                id: cell

                required property QtObject modelData

                // Qt 6.4's linter does not see this file's ids inside a component.
                width: grid.cellWidth // qmllint disable unqualified
                // Qt 6.4's linter does not see this file's ids inside a component.
                height: grid.cellHeight // qmllint disable unqualified

                Loader {
                    anchors { fill: parent; margins: Theme.gapSmall / 2 }
                    sourceComponent: cell.modelData instanceof UniversalYesNo ? offer
                                   : cell.modelData instanceof UniversalBreak ? heading : tile
                }

                Component {
                    id: tile

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    ResourceTile { resource: cell.modelData as UniversalResource } // qmllint disable unqualified
                }
                Component {
                    id: offer

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    OfferTile { choice: cell.modelData as UniversalYesNo } // qmllint disable unqualified
                }
                Component {
                    id: heading

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    BreakRow { entry: cell.modelData as UniversalBreak } // qmllint disable unqualified
                }
            }
        }

        DwellScroll { view: grid; active: buttons.visible }

        ScrollButtons {
            id: buttons

            anchors.right: parent.right
            height: parent.height
            view: grid
            // Square tiles shrink when the buttons take their room, so whether the grid needs them is asked of the
            // whole width: asked of the grid's own, they would hide and show for ever at some sizes. Rows are counted
            // from the tiles rather than read from the view, whose content passes through other heights while it is
            // laid out anew for its new width.
            visible: (list.asList ? list.tiles.length * list.rowHeight
                                  : Math.ceil(list.tiles.length / list.view.columnCount)
                                    * Math.floor(parent.width / list.view.columnCount)) > parent.height + 1
        }
    }
}
