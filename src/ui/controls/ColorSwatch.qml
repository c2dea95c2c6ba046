import QtQuick
import Ovra.Ui

// A colour to choose. The chosen one carries a tick, so that it is not told by colour alone.
Selectable {
    id: swatch

    property color color
    property bool checked: false

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    Accessible.checked: checked

    Card {
        anchors.fill: parent
        color: swatch.pressed ? Qt.darker(swatch.color, 1.2) : swatch.color
        border.color: swatch.checked || swatch.hovered ? Theme.accent : Theme.outline
        border.width: swatch.checked ? Theme.borderStrong : Theme.border
    }

    Icon { anchors.centerIn: parent; visible: swatch.checked; name: Icons.accept; color: Theme.inkOn(swatch.color) }
}
