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
            // Qt 6.4's linter does not see this file's ids inside a component.
            readonly property real angle: 2 * Math.PI * index / spinner.dotCount // qmllint disable unqualified

            x: (spinner.width - width) / 2 * (1 + Math.cos(angle)) // qmllint disable unqualified
            y: (spinner.height - height) / 2 * (1 + Math.sin(angle)) // qmllint disable unqualified
            width: spinner.width / 5 // qmllint disable unqualified
            height: width
            radius: width / 2
            color: Theme.accent
            opacity: 1 - (spinner.step + spinner.dotCount - index) % spinner.dotCount / spinner.dotCount // qmllint disable unqualified
        }
    }
}
