import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// A clip on black over the whole window, with the controls below it.
Surface {
    id: page

    required property TutorialPlayer view
    readonly property ClipPlayer player: view.player

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "black" }

    // Only measure the captions of the play button.
    Item {
        visible: false

        ActionButton { id: pauseSize; icon: Icons.pause; caption: Texts.tr("Pauza") }
        ActionButton { id: playSize; icon: Icons.play; caption: Texts.tr("Odtwórz") }
        ActionButton { id: retrySize; icon: Icons.play; caption: Texts.tr("Spróbuj ponownie") }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.gapSmall : Theme.gap
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            ActionButton { icon: Icons.close; caption: Texts.tr("Zamknij"); onActivated: page.view.Close() }
            Label {
                Layout.fillWidth: true
                text: page.view.title
                color: "white"
                font.pixelSize: Theme.textLarge
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The last picture of a clip that failed would stand behind its message.
            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            ImageItem { anchors.fill: parent; visible: page.player.error === ""; image: page.player.frame } // qmllint disable type
            Spinner {
                anchors.centerIn: parent
                visible: !page.player.hasFrame && page.player.error === ""
            }
            Label {
                anchors.centerIn: parent
                width: Math.min(parent.width, Theme.px(640))
                visible: page.player.error !== ""
                text: Texts.tr("Nie można odtworzyć tego filmu na tym urządzeniu.")
                color: "white"
                font.pixelSize: Theme.textLarge
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }

        // The bar is cut into parts, each a control that seeks to its start, so that dwell and a switch reach every
        // part as a finger does.
        Item {
            id: bar

            readonly property int parts: 10

            Layout.fillWidth: true
            implicitHeight: Theme.target

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: Theme.px(8)
                radius: height / 2
                color: Theme.inkSoft

                Rectangle {
                    width: parent.width * page.player.progress
                    height: parent.height
                    radius: parent.radius
                    color: Theme.accentSoft
                }
            }
            Row {
                anchors.fill: parent

                Repeater {
                    model: bar.parts

                    Selectable {
                        id: part

                        required property int index

                        // Qt 6.4's linter does not see this file's ids inside a component.
                        width: bar.width / bar.parts // qmllint disable unqualified
                        height: bar.height // qmllint disable unqualified
                        name: Texts.fill(Texts.tr("Przewiń do {0}%"), [index * 100 / bar.parts]) // qmllint disable unqualified
                        enabled: page.player.error === "" // qmllint disable unqualified
                        scanOrder: SelectableItem.ScanTools
                        onActivated: page.player.Seek(index / bar.parts) // qmllint disable unqualified

                        Rectangle {
                            anchors.fill: parent
                            color: part.pressed || part.hovered ? "#33ffffff" : "transparent"
                            radius: Theme.radius
                        }
                    }
                }
            }
            Rectangle {
                x: bar.width * page.player.progress - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.px(24)
                height: width
                radius: width / 2
                color: "white"
            }
        }

        RowLayout {
            spacing: Theme.gap

            Label {
                text: page.player.timer + " / " + page.player.length
                color: "white"
                font.pixelSize: Theme.text
            }
            Item { Layout.fillWidth: true }
            ActionButton {
                visible: page.view.hasOthers
                icon: Icons.left
                caption: Texts.tr("Poprzedni poradnik")
                showCaption: false
                onActivated: page.view.Previous()
            }
            ActionButton {
                icon: Icons.replay
                caption: Texts.tr("10 sekund wstecz")
                showCaption: false
                enabled: page.player.error === ""
                onActivated: page.player.Skip(false)
            }
            ActionButton {
                // As wide as the widest of its captions, so that it and its neighbours stay under a resting pointer
                // when it turns from one to another.
                Layout.preferredWidth: captioned ? Math.max(implicitWidth, pauseSize.implicitWidth, playSize.implicitWidth,
                                                            retrySize.implicitWidth)
                                                 : implicitWidth
                icon: page.player.playing ? Icons.pause : Icons.play
                caption: page.player.error !== "" ? Texts.tr("Spróbuj ponownie")
                       : page.player.playing ? Texts.tr("Pauza") : Texts.tr("Odtwórz")
                // A narrow window has room for the row of buttons only.
                showCaption: page.width > Theme.px(640)
                kind: ActionButton.Primary
                onActivated: page.player.PlayPause()
            }
            ActionButton {
                icon: Icons.forward
                caption: Texts.tr("10 sekund dalej")
                showCaption: false
                enabled: page.player.error === ""
                onActivated: page.player.Skip(true)
            }
            ActionButton {
                visible: page.view.hasOthers
                icon: Icons.right
                caption: Texts.tr("Następny poradnik")
                showCaption: false
                onActivated: page.view.Next()
            }
            Item { Layout.fillWidth: true }
        }
    }
}
