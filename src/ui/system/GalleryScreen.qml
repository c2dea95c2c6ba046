import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// The pictures of a folder as tiles, its subfolders before them, and the way to any other folder. A switch meets the
// tiles first, then the confirmation, the places and the way out.
Surface {
    id: root

    required property GalleryDialog dialog

    readonly property int columns: Math.max(2, Math.floor(grid.width / Theme.px(210)))
    readonly property int cellSize: Math.floor(grid.width / columns)


    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: dialog.title

    Rectangle { anchors.fill: parent; color: Theme.ground }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            ActionButton {
                icon: Icons.close
                caption: Texts.tr("Anuluj")
                stacked: Theme.compact
                scanOrder: 3
                onActivated: root.dialog.Cancel()
            }
            Label {
                Layout.fillWidth: true
                text: root.dialog.title
                font.pixelSize: Theme.textLarge
                font.bold: true
                elide: Text.ElideRight
            }
            ActionButton {
                visible: root.dialog.several
                enabled: root.dialog.selectedCount > 0
                kind: ActionButton.Primary
                icon: Icons.accept
                caption: root.dialog.selectedCount > 0
                         ? Texts.tr("Wybierz ({0})").replace("{0}", root.dialog.selectedCount) : Texts.tr("Wybierz")
                scanOrder: 1
                onActivated: root.dialog.Accept()
            }
        }

        RowLayout {
            spacing: Theme.gap

            ActionButton {
                icon: Icons.folderUp
                caption: Texts.tr("Folder wyżej")
                stacked: Theme.compact
                enabled: root.dialog.canGoUp
                scanOrder: 2
                onActivated: root.dialog.Up()
            }
            ActionButton {
                icon: Icons.picture
                caption: Texts.tr("Obrazy")
                stacked: Theme.compact
                scanOrder: 2
                onActivated: root.dialog.OpenPictures()
            }
            ActionButton {
                icon: Icons.home
                caption: Texts.tr("Folder domowy")
                stacked: Theme.compact
                scanOrder: 2
                onActivated: root.dialog.OpenHome()
            }
        }

        Label {
            Layout.fillWidth: true
            text: root.dialog.folder
            textFormat: Text.PlainText
            color: Theme.inkSoft
            elide: Text.ElideLeft
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GridView {
                id: grid

                // The paging buttons' room is kept even while they are hidden, as the tiles' size decides whether
                // they show.
                width: parent.width - buttons.width - Theme.gap
                height: parent.height
                cellWidth: root.cellSize
                cellHeight: root.cellSize
                cacheBuffer: 0
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: root.dialog.entries
                onModelChanged: positionViewAtBeginning()

                Connections {
                    target: root.dialog
                    function onFolderChanged() { grid.positionViewAtBeginning() }
                }

                delegate: GalleryTile {
                    required property int index

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    width: root.cellSize // qmllint disable unqualified
                    height: root.cellSize // qmllint disable unqualified
                    onActivated: root.dialog.Activate(index) // qmllint disable unqualified
                }
            }

            DwellScroll { view: grid; active: buttons.visible }

            ScrollButtons { id: buttons; anchors.right: parent.right; height: parent.height; view: grid }

            EmptyHint {
                anchors.fill: parent
                visible: grid.count === 0
                text: Texts.tr("W tym folderze nie ma obrazów ani folderów. Przejdź wyżej albo wybierz inne miejsce.")
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
