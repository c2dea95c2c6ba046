import QtQuick
import Ovra.Imaging
import Ovra.Library

// Where the picture of the symbol is edited: the composer, part of the editor's surface so that a switch scans both.
Item {
    id: place

    required property View_EditElement view

    ComposerPane {
        anchors.fill: parent
        composer: place.view.composer
        editable: place.view.own
    }
}
