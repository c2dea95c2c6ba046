import QtQuick
import Ovra.Ui

// An icon on a disc of its own colour, paled.
Rectangle {
    id: badge

    property string icon
    property color tint: Theme.accent
    property int size: Theme.px(56)

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Qt.alpha(tint, 0.12)

    Icon { anchors.centerIn: parent; name: badge.icon; color: badge.tint; size: Math.max(1, badge.size * 0.58) }
}
