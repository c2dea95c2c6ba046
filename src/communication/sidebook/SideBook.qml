import QtQuick
import Ovra.Ui
import Ovra.Communication

// The column with the side book. The board makes it while it is shown, and gives it its room.
Rectangle {
    radius: Theme.radius
    color: Theme.sunken

    SymbolGrid {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        container: AdditionalContMW.container
    }
}
