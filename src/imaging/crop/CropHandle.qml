import QtQuick
import Ovra.Ui
import Ovra.Imaging

// One of the frame's grips. A finger, the mouse and a held pointer pull it; the buttons beside do the same for a
// switch.
Item {
    id: grip

    required property FrameCtrl frame
    required property int handle
    // The item whose units the frame uses.
    required property Item area
    property bool corner: false

    width: Theme.target
    height: Theme.target

    Rectangle {
        anchors.centerIn: parent
        width: grip.corner ? Theme.px(22) : Theme.px(14)
        height: width
        radius: grip.corner ? Theme.px(4) : width / 2
        color: drag.active ? Theme.accentPressed : Theme.card
        border.color: Theme.accent
        border.width: Theme.borderStrong
    }

    DragHandler {
        id: drag

        target: null
        dragThreshold: 0
        onActiveChanged: {
            if (active)
                grip.frame.TriggerStart(grip.handle, grip.area.mapFromItem(null, centroid.scenePressPosition))
        }
        onCentroidChanged: {
            if (active)
                grip.frame.Trigger(grip.area.mapFromItem(null, centroid.scenePosition))
        }
    }
}
