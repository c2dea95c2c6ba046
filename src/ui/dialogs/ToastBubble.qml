import QtQuick
import Ovra.Ui

Selectable {
    id: bubble

    required property Toast dialog

    name: dialog.title
    x: Math.round((parent.width - width) / 2)
    y: parent.height - height - Theme.px(40)
    width: label.width + 2 * Theme.gapLarge
    height: Math.max(Theme.target, label.height + 2 * Theme.gap)
    opacity: dialog.alpha
    // It fades by itself: a switch user would only lose a step on it, or choose it as it goes.
    scanned: false
    Accessible.role: Accessible.AlertMessage
    onActivated: dialog.AcceptAction()

    Rectangle { anchors.fill: parent; radius: Theme.target / 2; color: Theme.ink }

    Label {
        id: label

        anchors.centerIn: parent
        width: Math.min(Math.ceil(natural.advanceWidth) + 2, Theme.viewport.width - 4 * Theme.gapLarge)
        text: bubble.name
        color: Theme.inkOnAccent
        horizontalAlignment: Text.AlignHCenter
    }

    TextMetrics { id: natural; font: label.font; text: label.text }
}
