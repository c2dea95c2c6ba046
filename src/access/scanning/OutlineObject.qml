import QtQuick
import Ovra.Ui

// The frame around the control that a switch would activate. Its dark rim keeps a white frame visible on a light ground.
// Around a control that lies out of sight, it shows the control's icon, or its name, in its place.
Item {
    id: outline

    property color ink
    property int weight
    property bool standIn: false
    property string icon
    property string name

    readonly property int thickness: Theme.px(2 + 3 * weight)

    visible: false

    Card {
        anchors.fill: parent
        visible: outline.standIn
        color: Theme.card

        Icon { anchors.centerIn: parent; visible: outline.icon !== ""; name: outline.icon; color: Theme.accent }

        Label {
            anchors.fill: parent
            anchors.margins: Theme.px(4)
            visible: outline.icon === ""
            text: outline.name
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.px(10)
        }
    }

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
