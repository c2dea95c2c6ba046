import QtQuick
import Ovra.Ui

// A line with a text between the units of the older conversation view.
Item {
    id: separator

    property string text

    implicitHeight: label.implicitHeight + 2 * Theme.gapSmall

    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: Theme.border; color: Theme.line }
    Label {
        id: label

        anchors.centerIn: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        text: separator.text
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
        Rectangle { anchors.fill: parent; z: -1; color: Theme.ground }
    }
}
