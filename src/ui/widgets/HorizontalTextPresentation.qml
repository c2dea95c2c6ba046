import QtQuick
import Ovra.Ui

// One line of text that scrolls to its end by itself, and begins again, when it is too long for its room.
Item {
    id: line

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color

    readonly property real overhang: Math.max(0, label.implicitWidth - width)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    clip: overhang > 0

    Label {
        id: label

        property real progress: 0

        x: -Math.round(progress * line.overhang)
        height: line.height
        wrapMode: Text.NoWrap

        SequentialAnimation {
            running: line.visible && line.overhang > 0
            loops: Animation.Infinite

            PropertyAction { target: label; property: "progress"; value: 0 }
            PauseAnimation { duration: 2000 }
            NumberAnimation { target: label; property: "progress"; from: 0; to: 1; duration: 10000 }
            PauseAnimation { duration: 2000 }
        }
    }
}
