import QtQuick
import Ovra.Ui
import Ovra.Library

// A library tile. In edit mode it can be dragged onto a folder; an own symbol also has its own delete button.
SymbolTile {
    id: tile

    // Qt 6.4's linter does not know a singleton that lends a type under another name.
    readonly property bool editing: Library.inEditMode // qmllint disable unqualified
    readonly property bool own: symbolId < -1
    // While a standard symbol is dragged, nothing takes it, and the tiles say so by fading.
    // Qt 6.4's linter does not know a singleton that lends a type under another name.
    readonly property bool faded: Library.draggingBasic && Library.draggedId !== symbolId // qmllint disable unqualified

    opacity: faded ? 0.1 : 1
    // Qt 6.4's linter does not know a singleton that lends a type under another name.
    scale: driver.dragging && Library.catalogsMode ? 0.8 // qmllint disable unqualified
         : driver.containsDrag && Library.catalogsMode && !Library.draggingBasic ? 1.2 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quickMotion } }

    ElementReplacement {
        id: driver

        anchors.fill: parent
        shiftID: DragTurner.GridCell
        draggable: tile.editing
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

    Selectable {
        id: remove

        // Top left, where it hides the least of the picture and none of the name; the selection mark is top right.
        anchors { left: parent.left; top: parent.top; topMargin: tile.tabHeight }
        width: Math.min(Theme.target, tile.side * 0.5)
        height: width
        visible: tile.editing && tile.own && tile.width > 2 * width
        name: Texts.fill(Texts.tr("Usuń: {0}"), [tile.name])
        // Qt 6.4's linter does not know a singleton that lends a type under another name.
        onActivated: Library.DeleteTile(tile.symbolId) // qmllint disable unqualified

        Rectangle {
            anchors { left: parent.left; top: parent.top; margins: tile.inset + Theme.px(4) }
            width: Math.max(Theme.px(28), Math.min(Theme.px(44), tile.side * 0.26))
            height: width
            radius: width / 2
            color: remove.pressed || remove.hovered ? Theme.danger : Theme.card
            border.color: Theme.danger
            border.width: Theme.px(2)

            Icon {
                anchors.centerIn: parent
                name: Icons.remove
                size: Math.max(1, parent.width * 0.68)
                color: remove.pressed || remove.hovered ? Theme.inkOnAccent : Theme.danger
            }
        }
    }
}
