import QtQuick
import Ovra.Ui
import Ovra.Communication

// The column with the side book. It shows itself; the board gives it its room.
Rectangle {
    visible: AdditionalContMW.shown
    radius: Theme.radius
    color: Theme.sunken

    SymbolGrid {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        container: AdditionalContMW.container
    }
}
