import QtQuick
import Ovra.Ui

// Centred on its position: a broad yellow ring between two dark ones, which shows on any ground and is large enough to
// follow for someone who sees poorly, around a dot on the very point. The disc within grows while the user dwells.
Item {
    id: marker

    property real progress: 0

    readonly property int diameter: Math.max(56, Theme.px(72))
    readonly property int stroke: Math.max(3, Theme.px(4))
    readonly property int hole: diameter - 8 * stroke
    readonly property int dot: 2 * stroke + 4

    component Ring: Rectangle {
        anchors.centerIn: parent
        height: width
        radius: width / 2
        color: "transparent"
    }

    Ring { width: marker.diameter; border { color: Theme.ink; width: marker.stroke } }
    Ring { width: marker.diameter - 2 * marker.stroke; border { color: Theme.pointerRing; width: 2 * marker.stroke } }
    Ring { width: marker.hole + 2 * marker.stroke; border { color: Theme.ink; width: marker.stroke } }

    Ring {
        visible: marker.progress > 0
        width: marker.dot + (marker.hole - marker.dot) * Math.min(1, marker.progress)
        color: Theme.pointerRing
        opacity: 0.8
        border { color: Theme.ink; width: Math.max(1, marker.stroke / 2) }
    }

    Ring { width: marker.dot; color: Theme.ink; border { color: Theme.pointerRing; width: 2 } }
}
