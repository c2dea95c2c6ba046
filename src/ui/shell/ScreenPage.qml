import QtQuick
import Ovra.Ui

// The root of a screen. It is opaque, so that it can also lie over another.
Surface {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.ground }
}
