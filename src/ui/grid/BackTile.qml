import QtQuick
import Ovra.Ui

// Leads out of a folder: the first cell of a page, or a strip beside a scrolling grid.
ActionButton {
    icon: Icons.folderUp
    caption: Texts.tr("Wróć")
    stacked: true
    iconSize: Math.max(Theme.icon, Math.min(width, height) * 0.55)
}
