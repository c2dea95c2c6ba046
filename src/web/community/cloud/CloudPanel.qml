import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The cloud space: how much of it is used, what lies on the device to put there, and what lies there already.
CommunityPanel {
    id: panel

    required property Resources_Mine view

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: false
            implicitHeight: status.implicitHeight + 2 * Theme.gapSmall

            ColumnLayout {
                id: status

                anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: Theme.gapSmall

                RowLayout {
                    spacing: Theme.gap

                    Label {
                        Layout.fillWidth: true
                        text: panel.view.statusText !== "" ? panel.view.statusText
                            : panel.view.loading ? Texts.tr("Ładowanie") : ""
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.textSmall
                    }
                    Spinner {
                        Layout.preferredWidth: Theme.px(28)
                        Layout.preferredHeight: Theme.px(28)
                        visible: panel.view.loading
                    }
                    Label {
                        // The key is the service's, so it is escaped inside the bold.
                        text: panel.view.keyText
                        textFormat: Text.StyledText
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.textSmall
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: Theme.px(8)
                    radius: height / 2
                    color: Theme.sunken
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: panel.view.statusText

                    Rectangle {
                        width: parent.width * panel.view.usedShare
                        height: parent.height
                        radius: parent.radius
                        color: panel.view.usedShare >= 1 ? Theme.danger : Theme.accent
                    }
                }
            }
        }

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gapSmall

            InputField {
                Layout.fillWidth: true
                placeholder: Texts.tr("Szukaj")
                text: panel.view.searchText
                scanOrder: Selectable.ScanTools
                onEdited: panel.view.searchText = text
            }
            ActionButton {
                icon: panel.view.displayAsList ? Icons.grid : Icons.sort
                caption: panel.view.displayAsList ? Texts.tr("Siatka") : Texts.tr("Lista")
                showCaption: !Theme.compact
                scanOrder: Selectable.ScanTools
                onActivated: panel.view.ChangeDisplayType(false)
            }
            ActionButton {
                icon: Icons.person
                caption: Texts.tr("Przyjaciele")
                scanOrder: Selectable.ScanTools
                onActivated: panel.view.EnableFriends(false)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            CloudList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                view: panel.view
                title: Texts.tr("Na urządzeniu")
                // Qt 6.4's linter does not know a property that holds a list of objects.
                tiles: panel.view.localTiles // qmllint disable type
                emptyText: Texts.tr("Na urządzeniu nie ma tablic, struktur ani własnych piktogramów z obrazkiem.")
            }
            CloudList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                view: panel.view
                title: Texts.tr("W chmurze")
                // Qt 6.4's linter does not know a property that holds a list of objects.
                tiles: panel.view.cloudTiles // qmllint disable type
                emptyText: panel.view.cloudFailed ? Texts.tr("Nie udało się pobrać zasobów.")
                         : !panel.view.cloudBuilt ? (panel.view.loading ? Texts.tr("Ładowanie") : "")
                         : panel.view.searchText !== "" ? Texts.tr("Nic nie pasuje do wyszukiwania.")
                         : Texts.tr("Chmura jest pusta. Dotknij zasobu na urządzeniu, aby umieścić go w chmurze.")
            }
        }
    }
}
