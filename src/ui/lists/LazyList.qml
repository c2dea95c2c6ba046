import QtQuick
import Ovra.Ui

// A vertical list of any length, of which only the rows on show exist. Give the rows `width: ListView.view.width`.
Item {
    id: list

    property alias model: view.model
    property alias delegate: view.delegate
    property alias spacing: view.spacing

    ListView {
        id: view

        width: list.width - (buttons.visible ? buttons.width + Theme.gap : 0)
        height: list.height
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    }

    DwellScroll { view: view; active: buttons.visible }

    ScrollButtons { id: buttons; anchors.right: parent.right; height: list.height; view: view }
}
