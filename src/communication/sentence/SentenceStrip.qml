import QtQuick
import Ovra.Ui
import Ovra.Communication

// The words of the sentence and the suggestions after them. It keeps the newest word in view, and has paging buttons
// for those who cannot swipe.
Item {
    id: strip

    required property int shiftID
    // Whether one of its words is being dragged.
    property bool dragging: false

    readonly property int wordsWidth: words.count * (height + row.spacing)
    readonly property bool overflows: row.width > width
    readonly property int buttonRoom: overflows ? Theme.target + Theme.gapSmall : 0

    function scrollTo(place) {
        view.cancelFlick()
        view.contentX = Math.max(0, Math.min(place, row.width - view.width))
    }

    // The first suggestions show too, as far as the last word leaves room for them.
    function showNewest() {
        row.forceLayout()
        scrollTo(wordsWidth - Math.max(height + row.spacing, view.width * 0.6))
    }

    // The strip hears the end itself, since the drop may remove the tile.
    function follow(drag) {
        dragging = true
        drag.finished.connect(() => dragging = false)
    }

    // Qt 6.4's linter takes Qt.callLater for a property.
    onWidthChanged: Qt.callLater(showNewest) // qmllint disable type
    onWordsWidthChanged: Qt.callLater(showNewest) // qmllint disable type

    Label {
        anchors.fill: parent
        leftPadding: Theme.gap
        visible: SentenceController.empty && SuggestionsController.content.length === 0
        text: Texts.tr("Wybierz symbole, aby ułożyć zdanie")
        color: Theme.inkSoft
        font.pixelSize: Theme.textLarge
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textSmall
    }

    Flickable {
        id: view

        x: strip.buttonRoom
        width: strip.width - 2 * strip.buttonRoom
        height: strip.height
        contentWidth: row.width
        interactive: strip.overflows
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row

            spacing: Theme.gapSmall
            // Qt 6.4's linter takes Qt.callLater for a property.
            onWidthChanged: Qt.callLater(strip.showNewest) // qmllint disable type

            Repeater {
                id: words

                model: SentenceController.words

                SentenceTile {
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    width: strip.height // qmllint disable unqualified
                    height: strip.height // qmllint disable unqualified
                    shiftID: strip.shiftID // qmllint disable unqualified
                    onDragStarted: drag => strip.follow(drag)
                }
            }

            SuggestionStrip { room: strip.height; opacity: strip.dragging ? 0 : 0.6 }
        }
    }

    DropPlace {
        x: Math.min(view.x + strip.wordsWidth - view.contentX, strip.width - width)
        width: Theme.target
        height: strip.height
        visible: strip.dragging
        shiftID: strip.shiftID
        icon: Icons.toEnd
        onDropped: place => SentenceController.MoveToEnd(place)
    }

    component Pager: ActionButton {
        required property int direction

        width: Theme.target
        // Qt 6.4's linter does not see this file's ids inside a component.
        height: strip.height // qmllint disable unqualified
        visible: strip.overflows && !strip.dragging // qmllint disable unqualified
        kind: ActionButton.Flat
        scanOrder: 1
        onActivated: strip.scrollTo(view.contentX + direction * Math.max(strip.height, view.width - strip.height)) // qmllint disable unqualified
    }

    Pager { direction: -1; icon: Icons.left; name: Texts.tr("Przewiń w lewo"); enabled: !view.atXBeginning }
    Pager { x: strip.width - width; direction: 1; icon: Icons.right; name: Texts.tr("Przewiń w prawo"); enabled: !view.atXEnd }
}
