import QtQuick
import Ovra.Ui

// Slides what it holds into place from one side, and may fade it in. Hiding it puts its content back at rest.
Item {
    id: slide

    enum Type { LeftToRight, RightToLeft, TopToBottom, BottomToTop, NoMotion }

    default property alias content: mover.data
    property int animationType: SimpleAnimation.LeftToRight
    property real shiftAmount: Theme.px(50)
    // Each second covers this many times the distance that is left.
    property real speed: 3
    // In seconds.
    property real animationDelay: 0
    property bool withAlphaFading: false
    property bool startOnEnable: true

    readonly property point direction: [Qt.point(-1, 0), Qt.point(1, 0), Qt.point(0, -1), Qt.point(0, 1), Qt.point(0, 0)][animationType]

    function animate() {
        if (!visible)
            return
        motion.stop()
        mover.away = 1
        mover.opacity = withAlphaFading ? 0 : 1
        motion.start()
    }

    function rest() {
        motion.stop()
        mover.away = 0
        mover.opacity = 1
    }

    onVisibleChanged: visible && startOnEnable ? animate() : rest()
    Component.onCompleted: {
        if (startOnEnable)
            animate()
    }

    Item {
        id: mover

        // The share of the shift that is still to go.
        property real away: 0

        x: Math.round(away * slide.shiftAmount * slide.direction.x)
        y: Math.round(away * slide.shiftAmount * slide.direction.y)
        width: slide.width
        height: slide.height
    }

    SequentialAnimation {
        id: motion

        PauseAnimation { duration: slide.animationDelay * 1000 }
        ParallelAnimation {
            // This curve halves the distance ten times, which takes seven time constants.
            NumberAnimation { target: mover; property: "away"; to: 0; duration: 7000 / slide.speed; easing.type: Easing.OutExpo }
            NumberAnimation { target: mover; property: "opacity"; to: 1; duration: 1000 / slide.speed }
        }
    }
}
