import QtQuick
import Ovra.Ui

// Lies over the list that is about to scroll, and fills while the pointer rests at the edge.
Card {
    id: indicator

    required property point centre
    required property int edge
    property alias progress: ring.fill

    x: centre.x - width / 2
    y: centre.y - height / 2
    width: Theme.px(110)
    height: width
    radius: width / 2

    ProgressRing { id: ring; anchors.fill: parent; anchors.margins: Theme.gapSmall }

    Icon {
        anchors.centerIn: parent
        size: indicator.width / 2
        name: indicator.edge === Qt.TopEdge ? Icons.up
            : indicator.edge === Qt.BottomEdge ? Icons.down
            : indicator.edge === Qt.LeftEdge ? Icons.left : Icons.right
    }
}
