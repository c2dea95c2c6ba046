import QtQuick
import Ovra.Ui

// Stands in the place of an empty list and says what to do next.
Label {
    padding: Theme.gapLarge
    color: Theme.inkSoft
    font.pixelSize: Theme.textLarge
    fontSizeMode: Text.Fit
    horizontalAlignment: Text.AlignHCenter
}
