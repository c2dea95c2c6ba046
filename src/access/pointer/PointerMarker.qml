import QtQuick
import Ovra.Ui

// Centred on its position. Dark on light, so that it shows on any ground.
Item {
    id: marker

    property real progress: 0

    Rectangle {
        anchors.centerIn: parent
        width: Theme.px(52)
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.35)
        border { color: Theme.card; width: Theme.px(7) }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - Theme.px(4)
            height: width
            radius: width / 2
            color: "transparent"
            border { color: Theme.danger; width: Theme.borderStrong }
        }

        Rectangle {
            anchors.centerIn: parent
            width: Theme.px(8) + (parent.width - Theme.px(14)) * marker.progress
            height: width
            radius: width / 2
            color: Theme.danger
            opacity: 0.85
        }
    }
}
