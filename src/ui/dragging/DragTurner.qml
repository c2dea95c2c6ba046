import QtQuick
import Ovra.Ui

// Presses the button that holds it while a dragged cell rests on it. The hand that drags cannot, and the cell could
// otherwise never leave its page.
DropTarget {
    id: turner

    enum Kind { GridCell = 5 }

    anchors.fill: parent
    shiftID: DragTurner.GridCell

    Rectangle { anchors.fill: parent; visible: rest.running; radius: Theme.radius; color: Theme.pressTint }

    Timer {
        id: rest

        interval: 800
        repeat: true
        running: turner.containsDrag && turner.enabled
        // Qt 6.4's linter takes the parent for a bare Item.
        onTriggered: turner.parent.Activate() // qmllint disable type
    }
}
