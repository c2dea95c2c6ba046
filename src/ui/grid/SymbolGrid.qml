import QtQuick
import Ovra.Ui

// Shows a GridContainer: its cells, the way back, and its page bar or scroll bar.
Item {
    id: grid

    required property GridContainer container
    // Shown while the root folder is empty. Say what to do next.
    property alias emptyHint: hint.text
    // Of the grids on show, the pointer scrolls the one with the highest.
    property alias order: dwell.level

    readonly property GridLayoutModel layout: container.layout
    // Around the controls. The gap between the cells follows from the room that these leave, so it cannot serve.
    readonly property int gap: Theme.gapSmall
    // Those who cannot swipe get the bar in either scroll style.
    readonly property bool barred: layout.overflows && (layout.hasScrollbar || AccessState.paginationOnly)
    readonly property int backRoom: layout.hasBackButton ? Theme.px(80) + gap : 0
    // The height that the rows are fitted into, where the owner grows the grid to make room for its bar: fitted into
    // that grown height, the rows would no longer overflow, the bar would go, and the grid would shrink again.
    property real roomHeight: height

    Binding { target: grid.layout; property: "window"; value: Theme.viewport; restoreMode: Binding.RestoreNone }
    Binding { target: grid.layout; property: "room"; value: Qt.size(grid.width, grid.roomHeight); restoreMode: Binding.RestoreNone }
    Binding { target: grid.layout; property: "viewport"; value: Qt.size(area.width, area.height); restoreMode: Binding.RestoreNone }

    BackTile {
        readonly property bool asCell: grid.layout.hasBackCell
        readonly property int cellGap: grid.layout.spacing

        x: asCell ? area.x + cells.x + Math.floor(cellGap / 2) : grid.gap
        y: cells.y + Math.floor(cellGap / 2)
        width: asCell ? cells.cellWidth - cellGap : grid.backRoom - grid.gap
        height: (asCell ? cells.cellHeight : cells.height) - cellGap
        visible: asCell || grid.layout.hasBackButton
        scanOrder: SelectableItem.ScanContent
        onActivated: grid.container.ChangeBack()
    }

    Item {
        id: area

        x: grid.backRoom
        width: grid.width - x - (grid.barred && !grid.layout.horizontal ? Theme.target + grid.gap : 0)
        height: grid.height - (pageBar.visible || grid.barred && grid.layout.horizontal ? Theme.target + grid.gap : 0)

        GridCells {
            id: cells

            x: Math.round((area.width - width) / 2)
            y: Math.round((area.height - height) / 2)
            container: grid.container
        }

        EmptyHint { id: hint; anchors.fill: parent; visible: grid.container.rootIsEmpty && text !== "" }
    }

    DwellScroll { id: dwell; view: cells; horizontal: grid.layout.horizontal; active: grid.layout.overflows }

    LineScrollBar {
        x: horizontal ? area.x + grid.gap : area.x + area.width
        y: horizontal ? area.height : grid.gap
        width: horizontal ? area.width - 2 * grid.gap : Theme.target
        height: horizontal ? Theme.target : area.height - 2 * grid.gap
        visible: grid.barred
        horizontal: grid.layout.horizontal
        view: cells
        lineSize: horizontal ? cells.cellWidth : cells.cellHeight
    }

    PageBar {
        id: pageBar

        x: grid.gap
        y: area.height
        width: grid.width - 2 * grid.gap
        height: Theme.target
        visible: grid.layout.hasPageBar
        container: grid.container
    }
}
