import QtQuick
import Ovra.Ui

// A sheet of tiles, in the pixels of the printed page. The dialog shows the same sheet scaled down.
Rectangle {
    id: sheet

    // As `PrintedPage` in PdfExport.h makes it.
    required property var page
    // Printers leave the edge of the paper blank.
    readonly property int margin: 24
    readonly property int gap: 8

    width: page.width
    height: page.height
    color: "white"
    enabled: false

    Grid {
        x: sheet.margin
        y: sheet.margin
        columns: sheet.page.cols
        spacing: sheet.gap

        Repeater {
            model: sheet.page.entries.length

            SymbolTile {
                required property int index

                // Qt 6.4's linter does not see this file's ids inside a component.
                width: Math.floor((sheet.width - 2 * sheet.margin + sheet.gap) / sheet.page.cols) - sheet.gap // qmllint disable unqualified
                height: Math.floor((sheet.height - 2 * sheet.margin + sheet.gap) / sheet.page.rows) - sheet.gap // qmllint disable unqualified
                entry: sheet.page.entries[index] // qmllint disable unqualified
                imageSize: sheet.page.level // qmllint disable unqualified
                referenceHierarchy: true
                Accessible.ignored: true
            }
        }
    }
}
