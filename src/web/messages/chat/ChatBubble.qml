import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One message: the user's own on the right, the partner's on the left in white. A tap reads it aloud.
Item {
    id: bubble

    required property ChatController chat
    required property int index
    required property string title
    required property string content
    required property string date
    required property string sender
    required property bool own
    required property bool hasPicture
    required property var picture

    readonly property string spoken: (title !== "" ? title + " " : "") + content

    implicitHeight: layout.implicitHeight

    RowLayout {
        id: layout

        width: Math.min(parent.width, Math.max(implicitWidth, parent.width * 0.5))
        anchors.right: bubble.own ? parent.right : undefined
        layoutDirection: bubble.own ? Qt.RightToLeft : Qt.LeftToRight
        spacing: Theme.gapSmall

        Selectable {
            id: card

            Layout.fillWidth: true
            Layout.maximumWidth: bubble.width * 0.95 - tools.implicitWidth - Theme.gapSmall
            implicitWidth: Math.max(Theme.px(200), body.implicitWidth + 2 * Theme.gap)
            implicitHeight: body.implicitHeight + 2 * Theme.gapSmall
            name: bubble.sender + ": " + (bubble.spoken !== "" ? bubble.spoken : Texts.tr("Piktogramy"))
            scanOrder: Selectable.ScanContent
            onActivated: bubble.chat.ReadContent(bubble.index)

            Card {
                anchors.fill: parent
                color: card.pressed ? Theme.accentSoftPressed : bubble.own ? Theme.accentSoft : Theme.card
                border.width: card.hovered ? Theme.borderStrong : Theme.border
                border.color: card.hovered ? Theme.accent : Theme.outline
            }

            ColumnLayout {
                id: body

                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
                spacing: Theme.gapSmall / 2

                Label {
                    Layout.fillWidth: true
                    text: bubble.sender + " · " + bubble.date
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textSmall
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                Label {
                    Layout.fillWidth: true
                    visible: bubble.title !== ""
                    text: bubble.title
                    font.bold: true
                }
                Label {
                    Layout.fillWidth: true
                    visible: bubble.content !== ""
                    text: bubble.content
                }
                ImageItem {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.px(90)
                    visible: bubble.hasPicture
                    // Qt 6.4's linter does not know QImage, which the item takes as it is.
                    image: bubble.picture // qmllint disable type
                }
            }
        }

        // Beside the bubble rather than under one another, so that a page shows as many messages as it can.
        RowLayout {
            id: tools

            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: false
            spacing: 0

            ActionButton {
                kind: ActionButton.Flat
                icon: Icons.speak
                caption: Texts.tr("Czytaj")
                showCaption: false
                name: caption + ": " + bubble.spoken
                scanOrder: Selectable.ScanTools
                onActivated: bubble.chat.Read(bubble.index)
            }
            ActionButton {
                kind: ActionButton.Flat
                icon: Icons.mail
                caption: Texts.tr("Odpowiedz")
                showCaption: false
                name: caption + ": " + bubble.spoken
                scanOrder: Selectable.ScanTools
                onActivated: bubble.chat.Response(bubble.index)
            }
            ActionButton {
                kind: ActionButton.Flat
                visible: bubble.own
                icon: Icons.remove
                caption: Texts.tr("Usuń")
                showCaption: false
                name: caption + ": " + bubble.spoken
                scanOrder: Selectable.ScanTools
                onActivated: bubble.chat.Delete(bubble.index)
            }
        }
    }
}
