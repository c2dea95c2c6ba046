import QtQuick
import Ovra.Ui

Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.line
    border.width: Theme.border
}
