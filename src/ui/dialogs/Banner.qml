import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One that stays until it is tapped is scanned with every screen. One that goes by itself is not scanned at all: a
// switch user would only lose steps on it, or choose it as it goes.
Selectable {
    id: banner

    required property FastInfo dialog
    readonly property color ink: Theme.inkOn(dialog.color)

    name: dialog.title
    global: dialog.lasting
    scanned: dialog.lasting
    width: parent.width
    height: row.implicitHeight + 2 * Theme.gapSmall
    onActivated: dialog.OnClick()

    Card {
        anchors.fill: parent
        color: banner.pressed ? Qt.darker(banner.dialog.color, 1.15) : banner.dialog.color
        border.color: Theme.outline
    }

    RowLayout {
        id: row

        anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.px(16) }
        spacing: Theme.gap

        Icon { name: Icons.info; color: banner.ink }
        Label { Layout.fillWidth: true; text: banner.name; color: banner.ink }
        ActionButton {
            icon: Icons.speak
            name: Texts.tr("Przeczytaj na głos")
            scanned: banner.dialog.lasting
            onActivated: banner.dialog.ReadMessage()
        }
    }
}
