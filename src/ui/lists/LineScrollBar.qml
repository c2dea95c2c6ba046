import QtQuick
import Ovra.Ui

// The scroll bar of a list of equal lines: two buttons that move it a screenful of whole lines, and a thumb to drag.
Item {
    id: bar

    required property Flickable view
    required property real lineSize
    property bool horizontal: false

    readonly property real shown: horizontal ? view.width : view.height
    readonly property real hidden: Math.max(0, (horizontal ? view.contentWidth : view.contentHeight) - shown)
    readonly property real position: horizontal ? view.contentX - view.originX : view.contentY - view.originY
    readonly property real length: horizontal ? width : height
    readonly property int buttonLength: Math.max(Theme.target, Math.min(Theme.px(110), length / 4))

    function moveTo(offset) {
        const within = Math.max(0, Math.min(hidden, offset))
        view.cancelFlick()
        if (horizontal)
            view.contentX = view.originX + within
        else
            view.contentY = view.originY + within
    }

    function page(direction) {
        // A line that is cut off now shows whole afterwards.
        const line = direction > 0 ? Math.floor(position / lineSize) : Math.ceil(position / lineSize)
        moveTo((line + direction * Math.max(1, Math.floor(shown / lineSize))) * lineSize)
    }

    ActionButton {
        width: bar.horizontal ? bar.buttonLength : bar.width
        height: bar.horizontal ? bar.height : bar.buttonLength
        icon: bar.horizontal ? Icons.left : Icons.up
        name: bar.horizontal ? Texts.tr("Przewiń w lewo") : Texts.tr("Przewiń w górę")
        enabled: bar.position >= 1
        onActivated: bar.page(-1)

        DragTurner { }
    }

    Item {
        id: track

        readonly property real thumb: Math.min(width, Math.max(Theme.px(32), width * bar.shown / Math.max(1, bar.shown + bar.hidden)))

        anchors.centerIn: parent
        width: Math.max(0, bar.length - 2 * (bar.buttonLength + Theme.gap))
        height: Theme.target
        rotation: bar.horizontal ? 0 : 90

        Rectangle { anchors.centerIn: parent; width: parent.width; height: Theme.px(10); radius: height / 2; color: Theme.line }

        Rectangle {
            x: (track.width - width) * bar.position / Math.max(1, bar.hidden)
            anchors.verticalCenter: parent.verticalCenter
            width: track.thumb
            height: Theme.px(10)
            radius: height / 2
            color: Theme.accent
        }

        DragHandler {
            target: null
            onCentroidChanged: {
                if (active)
                    bar.moveTo(bar.hidden * (centroid.position.x - track.thumb / 2) / Math.max(1, track.width - track.thumb))
            }
        }
    }

    ActionButton {
        anchors { right: parent.right; bottom: parent.bottom }
        width: bar.horizontal ? bar.buttonLength : bar.width
        height: bar.horizontal ? bar.height : bar.buttonLength
        icon: bar.horizontal ? Icons.right : Icons.down
        name: bar.horizontal ? Texts.tr("Przewiń w prawo") : Texts.tr("Przewiń w dół")
        enabled: bar.position <= bar.hidden - 1
        onActivated: bar.page(1)

        DragTurner { }
    }
}
