import QtQuick
import Ovra.Ui

// Leads out of a folder: the first cell of a page, or a strip beside a scrolling grid.
ActionButton {
    id: tile

    icon: Icons.folderUp
    caption: Texts.tr("Wróć")
    stacked: true
    iconSize: Math.max(Theme.icon, Math.min(width, height) * 0.5)
    // As large as the names of the symbols beside it, as far as the word fits across. Glyph advances are whole pixels
    // at each size, so the width at one size does not tell the width at another: the word is laid out at the sizes
    // it may take, and the largest that fits is taken.
    captionSize: fitted.fontInfo.pixelSize
    // The grid always gives it a size. Measured from the icon, which follows that size, it would chase itself while
    // the grid settles its rows.
    implicitWidth: Theme.target
    implicitHeight: Theme.target

    Text {
        id: fitted

        visible: false
        text: tile.caption
        width: Math.max(1, tile.width - 2 * tile.padding)
        font.family: Theme.font
        font.pixelSize: Math.max(Theme.textTiny, Math.min(tile.height * 0.155, tile.width * 0.3))
        minimumPixelSize: Theme.textTiny
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
        textFormat: Text.PlainText
    }
}
