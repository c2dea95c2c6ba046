import QtQuick
import Ovra.Ui

// Leads out of a folder: the first cell of a page, or a strip beside a scrolling grid.
ActionButton {
    icon: Icons.folderUp
    caption: Texts.tr("Wróć")
    stacked: true
    iconSize: Math.max(Theme.icon, Math.min(width, height) * 0.55)
    // The grid always gives it a size. Measured from the icon, which follows that size, it would chase itself while
    // the grid settles its rows.
    implicitWidth: Theme.target
    implicitHeight: Theme.target
}
