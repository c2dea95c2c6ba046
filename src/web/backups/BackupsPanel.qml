import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The account's backups: a new one at the top, then one row for each, newest first, to restore or delete.
Surface {
    id: panel

    required property View_Backups view

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        readonly property int padding: Theme.compact ? Theme.gap : Theme.gapLarge

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, Theme.px(860))
        height: Math.min(parent.height - 2 * Theme.gap, content.implicitHeight + 2 * padding)
        radius: Theme.radiusLarge

        ColumnLayout {
            id: content

            anchors { fill: parent; margins: parent.padding }
            spacing: Theme.gap

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                IconBadge { icon: Icons.backup; visible: !Theme.compact }
                ColumnLayout {
                    spacing: 0

                    Label {
                        Layout.fillWidth: true
                        text: Texts.tr("Kopie zapasowe")
                        font { pixelSize: Theme.textLarge; bold: true }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: Texts.tr("Kopie zapasowe leżą w folderze:") + " " + panel.view.folder
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        color: Theme.inkSoft
                        font.pixelSize: Theme.textSmall
                    }
                }
            }

            ActionButton {
                Layout.fillWidth: true
                Layout.fillHeight: false
                kind: ActionButton.Primary
                icon: Icons.add
                caption: Texts.tr("Utwórz kopię zapasową")
                onActivated: panel.view.CreateNew()
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                Layout.bottomMargin: Theme.gap
                visible: panel.view.count === 0
                text: Texts.tr("Nie ma jeszcze kopii zapasowych. Utwórz pierwszą, a przywrócisz z niej wszystkie tablice, nagrania i zdjęcia.")
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            ScrollArea {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: implicitHeight
                visible: panel.view.count > 0
                spacing: Theme.gapSmall

                Repeater {
                    // Qt 6.4's linter does not know a property that holds a list of objects.
                    model: panel.view.rows // qmllint disable type

                    BackupRow { width: parent?.width ?? 0 }
                }
            }

            DialogButton {
                Layout.alignment: Qt.AlignRight
                Layout.fillHeight: false
                icon: Icons.close
                caption: Texts.tr("Zamknij")
                onActivated: panel.view.Close()
            }
        }
    }
}
