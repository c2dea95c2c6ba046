import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The friends over the cloud panel: choose some to share with, add one by the friend's key, or delete one.
Surface {
    id: overlay

    required property Resources_Mine view

    anchors.fill: parent
    onBackgroundTapped: overlay.view.DisableFriends()

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        readonly property int padding: Theme.compact ? Theme.gap : Theme.gapLarge

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, Theme.px(760))
        height: parent.height - 2 * Theme.gap
        radius: Theme.radiusLarge

        ColumnLayout {
            anchors { fill: parent; margins: parent.padding }
            spacing: Theme.gap

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                IconBadge { icon: Icons.person; visible: !Theme.compact }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        Layout.fillWidth: true
                        text: Texts.tr("Przyjaciele")
                        font { pixelSize: Theme.textLarge; bold: true }
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: overlay.view.shareShown
                        text: Texts.tr("Wybierz przyjaciół, którym udostępnisz zasób.")
                        color: Theme.inkSoft
                        font.pixelSize: Theme.textSmall
                    }
                }
                ActionButton {
                    icon: Icons.add
                    caption: Texts.tr("Dodaj przyjaciela")
                    onActivated: overlay.view.AddFriend()
                }
            }

            EmptyHint {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Qt 6.4's linter does not know a property that holds a list of objects.
                visible: overlay.view.contacts.length === 0 // qmllint disable type
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                text: overlay.view.contactsFailed ? Texts.tr("Nie udało się pobrać kontaktów.")
                    : overlay.view.contactsLoading ? Texts.tr("Ładowanie")
                    : Texts.tr("Nie masz jeszcze przyjaciół. Dodaj przyjaciela, wpisując jego klucz.")
            }

            LazyList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Qt 6.4's linter does not know a property that holds a list of objects.
                visible: overlay.view.contacts.length > 0 // qmllint disable type
                spacing: Theme.gapSmall
                // Qt 6.4's linter does not know a property that holds a list of objects.
                model: overlay.view.contacts // qmllint disable type

                delegate: ContactTile {
                    required property ContactUnit modelData

                    width: ListView.view.width
                    contact: modelData
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    choosing: overlay.view.shareShown // qmllint disable unqualified
                }
            }

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Item { Layout.fillWidth: true }
                DialogButton {
                    visible: overlay.view.shareShown
                    kind: ActionButton.Primary
                    icon: Icons.share
                    caption: Texts.tr("Udostępnij")
                    scanOrder: Selectable.ScanAction
                    onActivated: overlay.view.ShareResourceWithFriends()
                }
                DialogButton {
                    icon: Icons.close
                    caption: Texts.tr("Zamknij")
                    onActivated: overlay.view.DisableFriends()
                }
            }
        }
    }
}
