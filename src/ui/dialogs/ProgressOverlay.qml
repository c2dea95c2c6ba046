import QtQuick
import Ovra.Ui

WaitFrame {
    id: overlay

    // Has `shown`, `message`, `percentage` and `fill`.
    required property var progress

    // In front of the busy bar, which says less.
    z: 1
    visible: progress.shown
    text: progress.message
    Accessible.name: progress.message

    ProgressRing { anchors.centerIn: parent; width: parent.height; height: width; fill: overlay.progress.fill }
    Label { anchors.centerIn: parent; text: overlay.progress.percentage; font.pixelSize: Theme.textLarge; font.bold: true }
}
