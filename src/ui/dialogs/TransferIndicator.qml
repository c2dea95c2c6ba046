import QtQuick
import Ovra.Ui

// A small sign on the navigation bar while something is sent or fetched. It has a place of its own there, because
// any corner of a screen holds a button of some screen.
Column {
    id: indicator

    // Has `shown`, `downloading` and `statusText`.
    required property var status

    width: Theme.target
    visible: status.shown
    Accessible.role: Accessible.Indicator
    Accessible.name: (status.downloading ? Texts.tr("Pobieranie") : Texts.tr("Wysyłanie")) + " " + status.statusText
    Accessible.ignored: !visible

    Icon {
        width: indicator.width
        name: indicator.status.downloading ? Icons.download : Icons.upload
        size: Theme.px(24)
        color: Theme.inkSoft
    }
    Label {
        width: indicator.width
        visible: text !== ""
        text: indicator.status.statusText
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
