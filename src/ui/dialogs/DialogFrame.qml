import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// A modal card: an icon and a title, a body that scrolls when it must, and a row of buttons.
Surface {
    id: frame

    default property alias content: body.content
    property alias buttons: buttonRow.data
    property alias hasBody: body.visible
    property string title
    property string icon
    property color tint: Theme.accent
    property bool readable: false
    property int cardWidth: Theme.px(640)

    signal readRequested

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: Texts.plain(title)

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        readonly property int padding: Theme.gapLarge

        anchors.centerIn: parent
        width: Math.min(frame.cardWidth, frame.width - 2 * Theme.gap)
        height: Math.min(layout.implicitHeight + 2 * padding, frame.height - 2 * Theme.gap)
        radius: Theme.radiusLarge

        ColumnLayout {
            id: layout

            anchors.fill: parent
            anchors.margins: parent.padding
            spacing: Theme.px(20)

            RowLayout {
                spacing: Theme.px(16)

                IconBadge { visible: frame.icon !== ""; icon: frame.icon; tint: frame.tint }
                Label { Layout.fillWidth: true; text: frame.title; font.pixelSize: Theme.textLarge; font.bold: true }
                ActionButton {
                    visible: frame.readable
                    icon: Icons.speak
                    name: Texts.tr("Przeczytaj na głos")
                    scanOrder: 1
                    onActivated: frame.readRequested()
                }
            }

            ScrollArea {
                id: body

                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            RowLayout { id: buttonRow; spacing: Theme.gap }
        }
    }
}
