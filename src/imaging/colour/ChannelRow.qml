import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One value of the colour from 0 to 1: a bar that a finger or the mouse sets, and a step down and up on either side.
RowLayout {
    id: row

    required property string caption
    required property real value
    property color from: "black"
    property color to: "white"

    signal picked(real value)
    signal stepped(int steps)

    spacing: Theme.gapSmall

    Label {
        Layout.preferredWidth: Theme.px(110)
        text: row.caption
        elide: Text.ElideRight
    }
    ActionButton { icon: Icons.minus; caption: Texts.fill(Texts.tr("Mniej: {0}"), [row.caption]); showCaption: false; onActivated: row.stepped(-1) }

    Item {
        id: track

        Layout.fillWidth: true
        Layout.preferredHeight: Theme.target

        function valueAt(x: real): real { return Math.max(0, Math.min(1, x / width)) }

        Rectangle {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: Theme.px(22)
            radius: height / 2
            border.color: Theme.outline
            border.width: Theme.border
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: row.from }
                GradientStop { position: 1; color: row.to }
            }
        }
        Rectangle {
            x: row.value * track.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.px(20)
            height: Theme.px(36)
            radius: Theme.px(6)
            color: Theme.card
            border.color: Theme.accent
            border.width: Theme.borderStrong
        }

        TapHandler { onTapped: eventPoint => row.picked(track.valueAt(eventPoint.position.x)) }
        DragHandler {
            target: null
            dragThreshold: 0
            onCentroidChanged: if (active) row.picked(track.valueAt(centroid.position.x))
        }
    }

    ActionButton { icon: Icons.add; caption: Texts.fill(Texts.tr("Więcej: {0}"), [row.caption]); showCaption: false; onActivated: row.stepped(1) }
}
