import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// The current screen's tools, opening beside the bar's menu button.
Surface {
    id: menu

    required property View_LeftMenu bar

    anchors.fill: parent
    Accessible.role: Accessible.PopupMenu
    Accessible.name: Texts.plain(heading.text)
    onBackgroundTapped: bar.DisableWideMenu()

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        x: Theme.portrait ? menu.width - width - Theme.gap : Theme.barThickness + Theme.gap
        y: Theme.portrait ? Theme.gap : menu.height - height - Theme.gap
        width: Math.min(Theme.px(500), menu.width - 2 * Theme.gap)
        height: Math.min(layout.implicitHeight + 2 * layout.anchors.margins, menu.height - 2 * Theme.gap)
        radius: Theme.radiusLarge

        ColumnLayout {
            id: layout

            anchors.fill: parent
            anchors.margins: Theme.px(16)
            spacing: Theme.gap

            RowLayout {
                Label {
                    id: heading

                    Layout.fillWidth: true
                    leftPadding: Theme.gap
                    text: Texts.tr("Narzędzia")
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                }
                ActionButton { icon: Icons.close; name: Texts.tr("Zamknij"); onActivated: menu.bar.DisableWideMenu() }
            }

            ScrollArea {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gapSmall

                Repeater {
                    // Qt 6.4's linter does not know a property that holds a list of objects.
                    model: menu.bar.menu // qmllint disable type

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    WideMenuRow { width: parent.width; onActivated: menu.bar.Choose(modelData) } // qmllint disable unqualified
                }
            }
        }
    }
}
