import QtQuick
import Ovra.Ui

// A sketch of a grid with those columns and rows.
Rectangle {
    id: preview

    required property int cols
    required property int rows
    // In percent of a column's width.
    required property int spacing

    readonly property int gap: spacing === 0 ? 1 : 1 + Math.ceil(width / cols * spacing / 100)

    color: Theme.sunken
    radius: Theme.px(4)

    Grid {
        anchors.centerIn: parent
        columns: preview.cols
        spacing: preview.gap

        Repeater {
            model: preview.cols * preview.rows

            Rectangle {
                // Qt 6.4's linter does not see this file's ids inside a component.
                width: Math.floor((preview.width - preview.gap) / preview.cols) - preview.gap // qmllint disable unqualified
                height: Math.floor((preview.height - preview.gap) / preview.rows) - preview.gap // qmllint disable unqualified
                radius: Theme.px(2)
                color: Theme.folder
            }
        }
    }
}
