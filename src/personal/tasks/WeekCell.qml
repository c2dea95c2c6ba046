import QtQuick
import Ovra.Ui

// One entry of the week: a plain text with no bindings of its own beyond the theme's type.
Text {
    leftPadding: Theme.gapSmall
    rightPadding: Theme.gapSmall
    color: Theme.ink
    font.family: Theme.font
    font.pixelSize: Theme.textSmall
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
