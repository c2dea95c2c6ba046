import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// The help of the open screen: its chapters on one side, the chosen one's title, text and picture on the other.
Surface {
    id: panel

    required property Tutorial_PopUp view

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: Texts.plain(heading.text)

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.gapSmall : Theme.gapLarge
        radius: Theme.radiusLarge

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.compact ? Theme.gap : Theme.gapLarge
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                IconBadge { icon: Icons.tips }
                Label {
                    id: heading

                    Layout.fillWidth: true
                    text: panel.view.title
                    textFormat: Text.StyledText
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                    elide: Text.ElideRight
                }
                ActionButton { icon: Icons.close; caption: Texts.tr("Zamknij"); onActivated: panel.view.Disable() }
            }

            RowLayout {
                Layout.fillHeight: true
                spacing: Theme.gap

                ListView {
                    id: chapters

                    Layout.preferredWidth: Math.min(Theme.px(360), panel.width / 3)
                    Layout.fillHeight: true
                    spacing: Theme.gapSmall
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: panel.view.chapters

                    delegate: Selectable {
                        id: row

                        required property int index
                        required property var modelData

                        // Qt 6.4's linter does not see this file's ids inside a component.
                        width: chapters.width // qmllint disable unqualified
                        height: Theme.target + (modelData.submenu ? 0 : Theme.px(10))
                        name: modelData.title
                        scanOrder: SelectableItem.ScanContent
                        onActivated: panel.view.EnableChapter(index) // qmllint disable unqualified

                        Card {
                            anchors.fill: parent
                            // Qt 6.4's linter does not see this file's ids inside a component.
                            color: row.index === panel.view.current ? Theme.accent // qmllint disable unqualified
                                 : row.pressed || row.hovered ? Theme.accentSoft : Theme.card
                        }
                        Label {
                            anchors.fill: parent
                            leftPadding: row.modelData.submenu ? Theme.gapLarge : Theme.gap
                            rightPadding: Theme.gap
                            verticalAlignment: Text.AlignVCenter
                            text: row.modelData.title
                            // Qt 6.4's linter does not see this file's ids inside a component.
                            color: row.index === panel.view.current ? Theme.inkOnAccent : Theme.ink // qmllint disable unqualified
                            elide: Text.ElideRight
                        }
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    columns: panel.view.pictureBeside ? 2 : 1
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    ImageItem {
                        Layout.fillWidth: true
                        // Above the text it takes what its proportions need, and the text has the rest.
                        Layout.fillHeight: panel.view.pictureBeside
                        // Half of the room, beside the text or above it.
                        Layout.preferredWidth: panel.view.pictureBeside ? parent.width / 2 : -1
                        Layout.preferredHeight: panel.view.pictureBeside ? -1 : Math.min(parent.height / 2, parent.width * panel.view.pictureAspect)
                        visible: panel.view.hasPicture
                        scale: panel.view.pictureScale
                        // Qt 6.4's linter does not know QImage, which the item takes as it is.
                        image: panel.view.picture // qmllint disable type
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: Theme.gapSmall

                        RowLayout {
                            Label {
                                Layout.fillWidth: true
                                text: panel.view.stepTitle
                                font.pixelSize: Theme.textLarge
                                font.bold: true
                                wrapMode: Text.WordWrap
                            }
                            ActionButton {
                                icon: Icons.speak
                                caption: Texts.tr("Przeczytaj na głos")
                                showCaption: false
                                onActivated: panel.view.Read()
                            }
                        }
                        ScrollArea {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Label { width: parent.width; text: panel.view.stepText; wrapMode: Text.WordWrap }
                        }
                    }
                }
            }
        }
    }
}
