import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Games

// The colour game: the picture, and beside it the swatches to paint its areas with.
ScreenPage {
    id: page

    required property ColoringGame view
    readonly property bool tall: height > width

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.gapSmall : Theme.gap
        columns: page.tall ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Selectable {
            id: canvas

            Layout.fillWidth: true
            Layout.fillHeight: true
            name: Texts.tr("Obrazek do pokolorowania")
            scanOrder: SelectableItem.ScanContent
            onActivated: {
                const point = canvas.mapFromItem(null, AccessState.PointerNow())
                page.view.Click(point, Qt.size(canvas.width, canvas.height))
            }

            Card { anchors.fill: parent }
            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            ImageItem { anchors.fill: parent; anchors.margins: Theme.gap; image: page.view.picture } // qmllint disable type

            Rectangle {
                anchors.centerIn: parent
                visible: page.view.preparing && page.view.countdown !== ""
                width: Theme.px(120)
                height: width
                radius: width / 2
                color: Theme.veil

                Label {
                    anchors.centerIn: parent
                    text: page.view.countdown
                    font.pixelSize: Theme.px(72)
                    font.bold: true
                }
            }
            Label {
                anchors.centerIn: parent
                visible: page.view.loading
                text: Texts.tr("Ładowanie")
                color: Theme.inkSoft
            }
        }

        ColumnLayout {
            Layout.fillHeight: !page.tall
            Layout.fillWidth: page.tall
            Layout.preferredWidth: page.tall ? -1 : Math.max(Theme.px(260), page.width * 0.3)
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    text: page.view.progress
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                }
                ActionButton {
                    icon: Icons.close
                    caption: Texts.tr("Zakończ grę")
                    showCaption: false
                    scanOrder: SelectableItem.ScanTools
                    onActivated: page.view.CloseQuestion()
                }
            }
            Label {
                Layout.fillWidth: true
                text: page.view.preparing ? Texts.tr("Zapamiętaj kolory!") : Texts.tr("Wybierz kolor i dotknij obszaru.")
                wrapMode: Text.WordWrap
                color: Theme.inkSoft
            }
            Label {
                // The swatches scan, but an area of the picture has to be pointed at.
                Layout.fillWidth: true
                visible: AccessState.paginationOnly
                text: Texts.tr("Tej gry nie da się prowadzić jednym przełącznikiem. Graj dotykiem albo wskaźnikiem.")
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.textSmall
            }
            Flow {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap
                opacity: page.view.preparing ? Theme.disabledOpacity : 1

                Repeater {
                    model: page.view.swatches

                    ColorSwatch {
                        required property int index
                        required property color modelData

                        width: Theme.target * 1.2
                        height: width
                        color: modelData
                        name: Texts.tr("Kolor") + " " + (index + 1)
                        // Qt 6.4's linter does not see this file's ids inside a delegate.
                        enabled: !page.view.preparing // qmllint disable unqualified
                        // The frame hides while the picture is memorised.
                        checked: !page.view.preparing && page.view.choosenColor === index // qmllint disable unqualified
                        scanOrder: SelectableItem.ScanAction
                        onActivated: page.view.SelectColor(index) // qmllint disable unqualified
                    }
                }
            }
            ActionButton {
                Layout.fillWidth: true
                icon: Icons.next
                caption: Texts.tr("Następny obrazek")
                kind: ActionButton.Primary
                enabled: !page.view.preparing
                scanOrder: SelectableItem.ScanNormal
                onActivated: page.view.NextLevel()
            }
        }
    }
}
