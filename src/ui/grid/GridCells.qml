import QtQuick
import QtQml.Models
import Ovra.Ui

// The cells of a grid. Only the lines on show exist, and their slots are used again as it scrolls.
GridView {
    id: cells

    required property GridContainer container

    readonly property GridLayoutModel layout: container.layout
    readonly property bool horizontal: layout.horizontal

    function goToFirstLine() {
        const line = layout.firstLine
        cancelFlick()
        positionViewAtIndex(line * (horizontal ? layout.rows : layout.cols), GridView.Beginning)
        layout.firstLine = line
    }

    width: cellWidth * layout.cols
    height: cellHeight * layout.rows
    cellWidth: layout.pitch.width
    cellHeight: layout.pitch.height
    flow: horizontal ? GridView.FlowTopToBottom : GridView.FlowLeftToRight
    currentIndex: -1
    cacheBuffer: 0
    reuseItems: true
    interactive: layout.overflows
    clip: layout.overflows
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    onContentXChanged: layout.firstLine = Math.round((contentX - originX) / cellWidth)
    onContentYChanged: layout.firstLine = Math.round((contentY - originY) / cellHeight)
    Component.onCompleted: goToFirstLine()

    // Spelled out because Qt 6.4's GridView does not tell a delegate that it has been put in reserve.
    model: DelegateModel {
        model: cells.layout
        onItemPooled: (index, slot) => slot.pooled = true
        onItemReused: (index, slot) => slot.pooled = false

        delegate: GridSlot {
            required property int index
            property bool pooled: false

            // Controls are scanned in the order they are stacked in.
            z: index + 1
            // Qt 6.4's linter does not see this file's ids inside a component.
            width: cells.cellWidth // qmllint disable unqualified
            height: cells.cellHeight // qmllint disable unqualified
            container: cells.container // qmllint disable unqualified
            place: pooled ? -1 : index
        }
    }

    Connections {
        target: cells.layout

        function onScrollRequested() { cells.goToFirstLine() }
    }
}
