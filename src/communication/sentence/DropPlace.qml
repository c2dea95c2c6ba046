import QtQuick
import Ovra.Ui

// A place that appears while a word is dragged, with an icon for what dropping it there does.
DropTarget {
    id: place

    property string icon
    property color tint: Theme.accent
    property color ground: Theme.accentSoft

    Card {
        anchors.fill: parent
        color: place.containsDrag ? place.tint : place.ground
        border.color: place.tint
        border.width: Theme.borderStrong
    }

    Icon { anchors.centerIn: parent; name: place.icon; color: place.containsDrag ? Theme.inkOnAccent : place.tint }
}
