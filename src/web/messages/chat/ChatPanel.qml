import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One conversation: its page of bubbles, newest at the bottom, the way to older and newer pages, and the quick reply.
// It lies in the mailbox beside the list of conversations, whose surface it shares, so that a switch reaches both.
Item {
    id: panel

    required property ChatController view

    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gapSmall

            Item { Layout.fillWidth: true }
            Spinner { Layout.preferredWidth: Theme.icon; Layout.preferredHeight: Theme.icon; visible: panel.view.loading }
            ActionButton {
                icon: Icons.older
                caption: Texts.tr("Starsze")
                showCaption: !Theme.compact
                scanOrder: Selectable.ScanPaging
                enabled: panel.view.hasOlder
                onActivated: panel.view.ShowNext()
            }
            Label {
                text: panel.view.rangeText
                wrapMode: Text.NoWrap
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
            ActionButton {
                icon: Icons.down
                caption: Texts.tr("Nowsze")
                showCaption: !Theme.compact
                scanOrder: Selectable.ScanPaging
                enabled: panel.view.hasNewer
                onActivated: panel.view.ShowBack()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyHint {
                anchors.fill: parent
                visible: panel.view.messages.count === 0 && !panel.view.loading
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                text: Texts.tr("Nie ma tu jeszcze wiadomości. Napisz pierwszą poniżej.")
            }

            ListView {
                id: list

                width: parent.width - (buttons.visible ? buttons.width + Theme.gap : 0)
                height: parent.height
                // The answer comes newest first, and the newest belongs at the bottom.
                verticalLayoutDirection: ListView.BottomToTop
                spacing: Theme.gapSmall
                cacheBuffer: 0
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: panel.view.messages
                onCountChanged: positionViewAtBeginning()

                delegate: ChatBubble {
                    width: ListView.view.width
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    chat: panel.view // qmllint disable unqualified
                }
            }

            DwellScroll { view: list; active: buttons.visible }

            ScrollButtons { id: buttons; anchors.right: parent.right; height: parent.height; view: list }
        }

        ChatReplyBar { Layout.fillWidth: true; Layout.fillHeight: false; chat: panel.view }
    }
}
