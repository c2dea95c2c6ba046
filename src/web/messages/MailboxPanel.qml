import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The mailbox: the conversations on one side, and on the other the one that is open, under its title.
CommunityPanel {
    id: panel

    required property Sub_Mailer view

    RowLayout {
        anchors.fill: parent
        spacing: panel.margin

        ColumnLayout {
            Layout.fillHeight: true
            Layout.preferredWidth: Math.min(Theme.px(360), Math.round(parent.width * 0.34))
            Layout.fillWidth: false
            spacing: Theme.gapSmall

            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true

                ScrollArea {
                    anchors { fill: parent; margins: Theme.gapSmall }
                    visible: panel.view.count > 0
                    spacing: Theme.gapSmall

                    Repeater {
                        // Qt 6.4's linter does not know a property that holds a list of objects.
                        model: panel.view.rows // qmllint disable type

                        ConversationRow { width: parent?.width ?? 0 }
                    }
                }

                EmptyHint {
                    anchors.fill: parent
                    visible: panel.view.empty
                    text: Texts.tr("Nie masz jeszcze rozmów. Dodaj przyjaciela w swojej chmurze, a wasza rozmowa pojawi się tutaj.")
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.text
                }

                Spinner {
                    anchors.centerIn: parent
                    visible: panel.view.loading
                }
            }

            ActionButton {
                Layout.fillWidth: true
                Layout.fillHeight: false
                icon: Icons.send
                caption: Texts.tr("Wiadomość z tytułem")
                onActivated: panel.view.WriteShortMessage()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                Layout.fillHeight: false
                visible: panel.view.partner !== ""
                text: Texts.tr("Rozmowa z") + ": " + panel.view.partner
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font { pixelSize: Theme.textLarge; bold: true }
                Accessible.role: Accessible.Heading
            }

            // The chat page puts itself here.
            Item {
                objectName: "chatSlot"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
