import QtQuick
import QtQuick.Layouts
import Ovra.Ui

ScreenPage {
    id: page

    required property View_Menu view

    DragHandler {
        property point distance

        target: null
        // A shorter slip of the hand is still a tap.
        dragThreshold: Theme.viewport.width / 12
        onCentroidChanged: {
            if (centroid.pressedButtons !== Qt.NoButton || active)
                distance = Qt.point(centroid.position.x - centroid.pressPosition.x,
                                    centroid.position.y - centroid.pressPosition.y)
        }
        onActiveChanged: {
            if (!active)
                page.view.Swipe(distance)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.px(16) : Theme.px(32)
        spacing: Theme.compact ? Theme.gap : Theme.gapLarge

        RowLayout {
            spacing: Theme.px(16)

            Item {
                implicitWidth: Theme.px(64)
                implicitHeight: implicitWidth

                IconBadge { visible: avatar.empty; size: parent.width; icon: Icons.person }
                // Qt 6.4's linter does not know QImage, which the item takes as it is.
                ImageItem { id: avatar; anchors.fill: parent; image: page.view.avatar } // qmllint disable type
            }
            Label {
                Layout.fillWidth: true
                text: page.view.userName
                font.pixelSize: TextFit.LargestThatFits(text, Theme.font, true, width, Theme.viewport.height,
                                                        Theme.titleSizes.slice(0, 3), lineHeight, false)
                font.bold: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            ActionButton {
                visible: page.view.hasKeyboard
                icon: Icons.keyboard
                caption: Texts.tr("Klawiatura")
                showCaption: page.width > Theme.px(720)
                onActivated: page.view.ShowKeyboard()
            }
            ActionButton {
                visible: page.view.hasHelp
                icon: Icons.help
                caption: Texts.tr("Pomoc")
                onActivated: page.view.Help()
            }
            ActionButton { icon: Icons.exit; caption: Texts.tr("Wyjdź"); onActivated: page.view.Exit() }
        }

        Item {
            id: room

            readonly property int count: Math.max(1, page.view.tiles.length)
            readonly property int columns: Theme.portrait ? Math.ceil(count / 3) : count <= 3 ? count : Math.ceil(count / 2)
            readonly property int rows: Math.ceil(count / columns)

            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                id: grid

                anchors.centerIn: parent
                columns: room.columns
                spacing: Theme.compact ? Theme.px(16) : Theme.gapLarge

                Repeater {
                    id: tiles

                    // Made once the room is known, so that no tile lays out its name for a size it never has.
                    model: room.width > 0 && room.height > 0 ? page.view.tiles : []

                    HomeTile {
                        // Qt 6.4's linter does not see this file's ids inside a component.
                        width: Math.min(Theme.px(620), Math.floor((room.width + grid.spacing) / room.columns) - grid.spacing) // qmllint disable unqualified
                        height: Math.min(Theme.px(440), Math.floor((room.height + grid.spacing) / room.rows) - grid.spacing) // qmllint disable unqualified
                        onActivated: page.view.Open(modelData.module) // qmllint disable unqualified
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.target
            visible: page.view.hasSecondPage

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Repeater {
                    model: [false, true]

                    Rectangle {
                        required property bool modelData

                        width: Theme.px(14)
                        height: width
                        radius: width / 2
                        // Qt 6.4's linter does not see this file's ids inside a component.
                        color: modelData === page.view.secondPage ? Theme.accent : Theme.line // qmllint disable unqualified
                    }
                }
            }
            ActionButton {
                x: page.view.secondPage ? 0 : parent.width - width
                icon: page.view.secondPage ? Icons.left : Icons.right
                caption: page.view.secondPage ? Texts.tr("Początek") : Texts.tr("Więcej")
                // It leads to the other modules, so a switch comes to it straight after them.
                scanOrder: SelectableItem.ScanPaging
                onActivated: page.view.ShowPage(!page.view.secondPage)
            }
        }
    }
}
