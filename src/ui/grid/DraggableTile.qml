import QtQuick
import Ovra.Ui

// A grid's cell that can be dragged onto another. What it carries is its entry.
SymbolTile {
    id: tile

    property alias shiftID: driver.shiftID
    property alias draggable: driver.draggable

    ElementReplacement {
        id: driver

        anchors.fill: parent
        shiftID: DragTurner.GridCell
        payload: tile.entry

        Rectangle {
            anchors.fill: parent
            visible: driver.containsDrag
            radius: tile.corner
            color: Theme.pressTint
            border.color: Theme.accent
            border.width: tile.edge + 1
        }
    }
}
