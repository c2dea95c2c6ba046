import QtQuick
import Ovra.Ui

// The frame around the control that a switch would activate. Its dark rim keeps a white frame visible on a light ground.
Item {
    id: outline

    property color ink
    property int weight

    readonly property int thickness: Theme.px(2 + 3 * weight)

    visible: false

    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.px(4)
        radius: Theme.radius + Theme.px(4)
        color: "transparent"
        border { color: Theme.ink; width: outline.thickness + 2 * Theme.border }

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.border
            radius: parent.radius - Theme.border
            color: "transparent"
            border { color: outline.ink; width: outline.thickness }
        }
    }
}
