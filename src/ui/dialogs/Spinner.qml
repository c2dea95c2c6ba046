import QtQuick
import Ovra.Ui

// A ring of dots that turns in steps, which costs far less than a smooth turn where there is no GPU.
Item {
    id: spinner

    readonly property int dotCount: 8
    property int step: 0
    // ".", ".." or "...", changing once a second.
    readonly property string dots: ".".repeat(1 + Math.floor(step / dotCount) % 3)

    implicitWidth: Theme.px(72)
    implicitHeight: implicitWidth

    Timer { interval: 1000 / spinner.dotCount; repeat: true; running: spinner.visible; onTriggered: spinner.step++ }

    Repeater {
        model: spinner.dotCount

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / spinner.dotCount

            x: (spinner.width - width) / 2 * (1 + Math.cos(angle))
            y: (spinner.height - height) / 2 * (1 + Math.sin(angle))
            width: spinner.width / 5
            height: width
            radius: width / 2
            color: Theme.accent
            opacity: 1 - (spinner.step + spinner.dotCount - index) % spinner.dotCount / spinner.dotCount
        }
    }
}
