import QtQuick
import Ovra.Ui
import Ovra.Library

// Where the picture of the symbol is edited.
Item {
    id: place

    required property View_EditElement view

    SymbolImage {
        anchors.fill: parent
        symbolId: place.view.symbolId
        level: 400
    }
}
