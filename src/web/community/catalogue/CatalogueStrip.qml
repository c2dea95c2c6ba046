import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One category of the catalogue: its title over a row of tiles, the best graded first, which pages sideways.
Card {
    id: strip

    required property ResourcesCategory category

    readonly property int tileWidth: Theme.compact ? Theme.px(168) : Theme.px(200)
    readonly property bool overflows: row.contentWidth > row.width + 1

    function page(direction) {
        row.cancelFlick()
        const last = Math.max(row.originX, row.originX + row.contentWidth - row.width)
        row.contentX = Math.max(row.originX, Math.min(last, row.contentX + direction * row.width * 0.8))
    }

    implicitHeight: content.implicitHeight + 2 * Theme.gap
    radius: Theme.radiusLarge

    ColumnLayout {
        id: content

        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        Label {
            Layout.fillWidth: true
            text: Texts.tr(strip.category.title)
            font { pixelSize: Theme.textLarge; bold: true }
            elide: Text.ElideRight
            maximumLineCount: 2
        }

        EmptyHint {
            Layout.fillWidth: true
            visible: !strip.category.hasTiles
            text: Texts.tr("W tej kategorii nie ma jeszcze zasobów.")
        }

        RowLayout {
            Layout.fillWidth: true
            visible: strip.category.hasTiles
            spacing: Theme.gapSmall

            ActionButton {
                Layout.fillHeight: true
                visible: strip.overflows
                enabled: !row.atXBeginning
                kind: ActionButton.Flat
                icon: Icons.left
                name: Texts.tr("Przewiń w lewo")
                scanOrder: SelectableItem.ScanPaging
                onActivated: strip.page(-1)
            }

            ListView {
                id: row

                Layout.fillWidth: true
                Layout.preferredHeight: strip.tileWidth * 1.2
                orientation: ListView.Horizontal
                spacing: Theme.gapSmall
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Qt 6.4's linter does not know a property that holds a list of objects.
                model: strip.category.tiles // qmllint disable type

                delegate: CatalogueTile {
                    required property ResourceUnit modelData

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    width: strip.tileWidth // qmllint disable unqualified
                    height: row.height // qmllint disable unqualified
                    unit: modelData
                }
            }

            ActionButton {
                Layout.fillHeight: true
                visible: strip.overflows
                enabled: !row.atXEnd
                kind: ActionButton.Flat
                icon: Icons.right
                name: Texts.tr("Przewiń w prawo")
                scanOrder: SelectableItem.ScanPaging
                onActivated: strip.page(1)
            }
        }
    }
}
