import QtQuick
import Ovra.Ui

// Leads out of a folder: the first cell of a page, or a strip beside a scrolling grid.
ActionButton {
    id: tile

    icon: Icons.folderUp
    caption: Texts.tr("Wróć")
    stacked: true
    iconSize: Math.max(Theme.icon, Math.min(width, height) * 0.5)
    // As large as the names of the symbols beside it, as far as the word fits across.
    captionSize: Math.max(Theme.textSmall, Math.min(height * 0.155, width * 0.3,
                                                    Theme.textSmall * (width - 2 * padding) / Math.max(1, small.advanceWidth)))
    // The grid always gives it a size. Measured from the icon, which follows that size, it would chase itself while
    // the grid settles its rows.
    implicitWidth: Theme.target
    implicitHeight: Theme.target

    TextMetrics { id: small; font.family: Theme.font; font.pixelSize: Theme.textSmall; text: tile.caption }
}
