import QtQuick
import Ovra.Ui

// A small sign in the corner while something is sent or fetched.
Card {
    id: indicator

    // Has `shown`, `downloading` and `statusText`.
    required property var status

    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
    width: row.width + 2 * Theme.gap
    height: Theme.px(40)
    radius: height / 2
    visible: status.shown

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Icon { height: indicator.height; name: indicator.status.downloading ? Icons.download : Icons.upload; size: Theme.px(22) }
        Label { height: indicator.height; text: indicator.status.statusText; font.pixelSize: Theme.textSmall }
    }
}
