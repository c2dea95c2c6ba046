import QtQuick
import Ovra.Ui

// Entries of a day, one a line: a plain text with no bindings of its own beyond the theme's type. The lines stand
// apart as the entries did when each was a text of its own.
Text {
    leftPadding: Theme.gapSmall
    rightPadding: Theme.gapSmall
    color: Theme.ink
    font.family: Theme.font
    font.pixelSize: Theme.textSmall
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    lineHeight: 1.35
}
