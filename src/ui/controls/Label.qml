import QtQuick
import Ovra.Ui

// Plain text in the app's type. It wraps when it is given a width.
Text {
    color: Theme.ink
    font.family: Theme.font
    font.pixelSize: Theme.text
    lineHeight: Theme.lineHeight
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
}
