import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

ScreenPage {
    id: page

    required property P_MessageDisplay view

    // Eight would be smaller than in the sentence bar when the window stands upright.
    readonly property int columns: Theme.portrait ? 4 : 8

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        spacing: Theme.gap

        ScrollArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !SentenceController.empty

            Column {
                width: parent.width
                spacing: Theme.gapLarge

                Grid {
                    id: words

                    readonly property int side: (width - spacing * (columns - 1)) / columns

                    width: parent.width
                    columns: page.columns
                    spacing: Theme.gapSmall

                    Repeater {
                        model: page.visible ? SentenceController.words : null

                        ContainerElement {
                            required entry
                            required property int index

                            // Qt 6.4's linter does not see this file's ids inside a component.
                            width: words.side // qmllint disable unqualified
                            height: words.side // qmllint disable unqualified
                            imageSize: words.side // qmllint disable unqualified
                            respectHierarchy: false
                            onActivated: SentenceController.ReadWord(index)
                        }
                    }
                }

                Label {
                    width: parent.width
                    text: SentenceController.currentSentence.trim()
                    font.pixelSize: Theme.px(72)
                    font.bold: true
                }
            }
        }

        EmptyHint {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: SentenceController.empty
            text: Texts.tr("Wyrażenie jest puste.")
        }

        RowLayout {
            spacing: Theme.gap

            DialogButton { icon: Icons.close; caption: Texts.tr("Zamknij"); onActivated: page.view.Disable() }
            DialogButton {
                kind: ActionButton.Primary
                icon: SentenceController.speaking ? Icons.stop : Icons.speak
                caption: SentenceController.speaking ? Texts.tr("Zatrzymaj") : Texts.tr("Czytaj")
                onActivated: SentenceController.Read()
            }
        }
    }
}
