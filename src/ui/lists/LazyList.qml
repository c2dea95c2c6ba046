import QtQuick
import Ovra.Ui

// A vertical list of any length, of which only the rows on show exist. Give the rows `width: ListView.view.width`.
Item {
    id: list

    property alias model: view.model
    property alias delegate: view.delegate
    property alias spacing: view.spacing
    // The room that the scroll buttons take beside the rows while they are on show.
    readonly property int buttonsRoom: buttons.width + Theme.gap

    // Runs `change`, which may give the list a new model, and keeps the rows that were on show in their place, so
    // that a tap low in a long list does not send it back to the top.
    function keepingPlace(change) {
        const top = Math.max(view.indexAt(0, view.contentY), view.indexAt(0, view.contentY + view.spacing))
        const first = top >= 0 ? view.itemAtIndex(top) : null
        const offset = first ? view.contentY - first.y : 0
        change()
        if (top < 0 || view.count === 0) {
            return
        }
        view.positionViewAtIndex(Math.min(top, view.count - 1), ListView.Beginning)
        view.contentY += offset
        view.returnToBounds()
    }

    ListView {
        id: view

        width: list.width - (buttons.visible ? list.buttonsRoom : 0)
        height: list.height
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    }

    DwellScroll { view: view; active: buttons.visible }

    ScrollButtons { id: buttons; anchors.right: parent.right; height: list.height; view: view }
}
