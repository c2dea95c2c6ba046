import QtQuick
import Ovra.Ui
import Ovra.Communication

// A word of the sentence. A tap reads it, and it can be dragged to another place.
ContainerElement {
    id: tile

    // The kind of drag that the sentence's words take part in.
    required property int shiftID
    required property int index
    required entry

    signal dragStarted(var drag)

    respectHierarchy: false
    opacity: driver.dragging ? Theme.disabledOpacity : 1
    onActivated: {
        PulseAnimation()
        SentenceController.ReadWord(index)
    }

    ElementReplacement {
        id: driver

        anchors.fill: parent
        shiftID: tile.shiftID
        payload: tile.index
        onStarted: drag => tile.dragStarted(drag)
        onDropped: moved => SentenceController.Replace(tile.index, moved)

        Card {
            anchors.fill: parent
            visible: driver.containsDrag
            radius: tile.corner
            color: Theme.pressTint
            border.color: Theme.accent
            border.width: Theme.borderStrong
        }
    }
}
