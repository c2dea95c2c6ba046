import QtQuick
import Ovra.Ui

// One glyph of the icon font; `name` comes from `Icons`.
Text {
    property string name
    property int size: Theme.icon

    text: name
    color: Theme.accent
    font.family: Theme.iconFont
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
