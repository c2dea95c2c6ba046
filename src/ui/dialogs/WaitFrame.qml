import QtQuick
import Ovra.Ui

// Covers the window while work is under way: a sign of progress above a line of text.
Surface {
    id: frame

    default property alias sign: slot.data
    property string text

    anchors.fill: parent
    Accessible.role: Accessible.ProgressBar
    Accessible.ignored: !visible

    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.ground, 0.85) }

    Card {
        anchors.centerIn: parent
        width: Math.min(Theme.px(520), frame.width - 2 * Theme.gap)
        height: Theme.px(290)
        radius: Theme.radiusLarge

        Item { id: slot; y: Theme.px(36); width: parent.width; height: Theme.px(130) }

        Label {
            anchors { top: slot.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            text: frame.text
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
