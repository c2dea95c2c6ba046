import QtQuick
import Ovra.Ui

// A page's number. That of the page on show is filled, and cannot be pressed.
Selectable {
    id: button

    required property GridContainer container
    required property int page

    readonly property bool current: page === container.layout.page

    name: Texts.fill(Texts.tr("Strona {0}"), [page])
    enabled: !current
    scanOrder: SelectableItem.ScanPaging
    onActivated: container.SetPage(page)

    Card {
        anchors.fill: parent
        color: button.current ? Theme.accent : button.pressed ? Theme.accentSoftPressed : button.hovered ? Theme.accentSoft : Theme.card
        border.width: button.current ? 0 : Theme.border
    }

    Label { anchors.centerIn: parent; text: button.page; color: button.current ? Theme.inkOnAccent : Theme.ink }
}
