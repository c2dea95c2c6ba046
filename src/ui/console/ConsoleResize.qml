import QtQuick
import Ovra.Ui

// The tab under the console. The console's lower edge follows it up and down, and it slides sideways out of the way.
Rectangle {
    id: handle

    // The height of the window.
    required property real room
    // The share of it that the console takes.
    property real share: 0.7
    property real across: 0.5
    property point start

    function clamp(value, most) { return Math.max(0, Math.min(most, value)) }

    x: across * (parent.width - width)
    y: parent.height
    width: 2 * Theme.target
    height: Theme.target
    radius: Theme.radius
    color: drag.active ? Theme.accentPressed : Theme.accent

    Rectangle { width: parent.width; height: parent.radius; color: parent.color }
    Icon { anchors.centerIn: parent; name: Icons.grip; color: Theme.inkOnAccent }

    // Keeps a tap on the tab from reaching the screen below.
    TapHandler { gesturePolicy: TapHandler.WithinBounds }

    DragHandler {
        id: drag

        target: null
        onActiveChanged: handle.start = Qt.point(handle.x, handle.y)
        onTranslationChanged: {
            if (!active)
                return
            handle.share = handle.clamp(handle.start.y + translation.y, handle.room - handle.height) / handle.room
            handle.across = handle.clamp((handle.start.x + translation.x) / (handle.parent.width - handle.width), 1)
        }
    }
}
