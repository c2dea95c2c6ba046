import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Games

// Match-three: the moves and the score above a square board.
ScreenPage {
    id: page

    required property CandyGame view

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.gapSmall : Theme.gap
        spacing: Theme.compact ? Theme.gapSmall : Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                text: Texts.tr("Ruchy:") + " " + page.view.moves
                font.pixelSize: Theme.textLarge
                font.bold: true
            }
            Label {
                text: Texts.tr("Wynik:") + " " + page.view.points
                font.pixelSize: Theme.textLarge
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.px(16)
                radius: height / 2
                color: Theme.sunken

                Rectangle {
                    width: parent.width * page.view.progress
                    height: parent.height
                    radius: parent.radius
                    color: Theme.accent
                }
            }
            ActionButton {
                icon: Icons.close
                caption: Texts.tr("Zakończ grę")
                showCaption: !Theme.compact
                scanOrder: SelectableItem.ScanTools
                onActivated: page.view.ConfirmBack()
            }
        }

        Item {
            id: room

            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                id: board

                // Whole pixels, so that a tile's redrawn parts meet its untouched parts without a seam.
                readonly property real cell: page.view.columns > 0
                                             ? Math.floor(Math.min(room.width, room.height) / page.view.columns) : 0

                x: Math.round((room.width - width) / 2)
                y: Math.round((room.height - height) / 2)
                width: cell * columns
                height: width
                columns: Math.max(1, page.view.columns)
                visible: !page.view.loading

                Repeater {
                    model: page.view.tiles

                    CandyElement {
                        // Qt 6.4's linter does not see this file's ids inside a delegate.
                        width: board.cell // qmllint disable unqualified
                        height: board.cell // qmllint disable unqualified
                        game: page.view // qmllint disable unqualified
                    }
                }
            }

            Label {
                anchors.centerIn: parent
                visible: page.view.loading
                text: Texts.tr("Ładowanie")
                color: Theme.inkSoft
            }
        }
    }
}
