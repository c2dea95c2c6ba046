import QtQuick
import Ovra.Ui

// Minus and plus serve every access method; the scale between them is a short cut for a finger or a mouse.
SettingRow {
    id: root

    required property SliderSet row

    label: row.label
    control: Item {
        implicitWidth: Theme.px(340)
        implicitHeight: Theme.target

        ActionButton {
            id: minus

            width: Theme.px(72)
            icon: Icons.minus
            name: Texts.fill(Texts.tr("Zmniejsz: {0}"), [root.label])
            enabled: root.row.position > 0
            onActivated: root.row.Step(-1)
        }

        Item {
            id: scale

            anchors { left: minus.right; right: plus.left; margins: Theme.gapLarge }
            height: parent.height

            Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: knob.top } text: root.row.valueText; font.bold: true }

            Rectangle {
                anchors.verticalCenter: knob.verticalCenter
                width: parent.width
                height: Theme.px(8)
                radius: height / 2
                color: Theme.line

                Rectangle { width: parent.width * root.row.position; height: parent.height; radius: parent.radius; color: Theme.accent }
            }

            Rectangle {
                id: knob

                x: scale.width * root.row.position - width / 2
                anchors.bottom: parent.bottom
                width: Theme.px(24)
                height: width
                radius: width / 2
                color: Theme.accent
            }

            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: point => root.row.MoveTo(point.position.x / scale.width)
            }
            DragHandler {
                target: null
                yAxis.enabled: false
                onCentroidChanged: if (active) root.row.MoveTo(centroid.position.x / scale.width)
            }
        }

        ActionButton {
            id: plus

            anchors.right: parent.right
            width: minus.width
            icon: Icons.add
            name: Texts.fill(Texts.tr("Zwiększ: {0}"), [root.label])
            enabled: root.row.position < 1
            onActivated: root.row.Step(1)
        }
    }
}
