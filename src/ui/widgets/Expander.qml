import QtQuick
import Ovra.Ui

// A handle on one side of the panel that holds it. Dragging the right one resizes the panel; the left one only moves.
Item {
    id: pin

    enum SideType { Right, Left }

    property int side: Expander.Right
    property real narrowest: Theme.target

    x: (side === Expander.Right ? parent.width : 0) - width / 2
    z: 1
    width: Theme.target
    height: parent.height

    Rectangle {
        anchors.centerIn: parent
        width: Theme.px(10)
        height: Math.min(parent.height, Theme.px(96))
        radius: width / 2
        color: grip.active ? Theme.accent : Theme.outline
    }

    DragHandler {
        id: grip

        target: pin.side === Expander.Left ? pin : null
        yAxis.enabled: false
        onCentroidChanged: {
            if (active && pin.side === Expander.Right)
                pin.parent.width = Math.max(pin.narrowest, pin.parent.mapFromItem(null, centroid.scenePosition).x)
        }
    }
}
