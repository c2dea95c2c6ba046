import QtQuick
import Ovra.Ui

// A column of items that scrolls, with paging buttons, when it is taller than its room.
// Give the items `width: parent.width`.
Item {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias contentY: view.contentY

    implicitHeight: column.implicitHeight

    Flickable {
        id: view

        width: area.width - (buttons.visible ? buttons.width + Theme.gap : 0)
        height: area.height
        contentHeight: column.implicitHeight
        interactive: buttons.visible
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column { id: column; width: view.width; spacing: Theme.gap }
    }

    ScrollButtons { id: buttons; anchors.right: parent.right; height: area.height; view: view }
}
