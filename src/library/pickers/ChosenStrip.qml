import QtQuick
import Ovra.Ui
import Ovra.Library

// What was chosen so far. A tap takes an entry out again.
Card {
    id: strip

    required property View_PickElements view

    EmptyHint {
        anchors.fill: parent
        padding: Theme.gap
        visible: list.count === 0
        font.pixelSize: Theme.text
        text: Texts.tr("Dotknij piktogramów, aby je wybrać.")
    }

    ListView {
        id: list

        anchors { fill: parent; margins: Theme.gapSmall }
        orientation: ListView.Horizontal
        spacing: Theme.gapSmall
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: strip.view.chosen.length
        // Qt 6.4's linter takes Qt.callLater for a property.
        onCountChanged: Qt.callLater(positionViewAtEnd) // qmllint disable type

        delegate: SymbolTile {
            required property int index

            width: height
            // Qt 6.4's linter does not see this file's ids inside a component.
            height: list.height // qmllint disable unqualified
            entry: strip.view.chosen[index] // qmllint disable unqualified
            textIsHidden: true
            name: Texts.fill(Texts.tr("Usuń: {0}"), [look.text])
            onActivated: strip.view.DeleteElement(index) // qmllint disable unqualified

            Rectangle {
                anchors { top: parent.top; right: parent.right }
                width: Theme.px(26)
                height: width
                radius: width / 2
                color: Theme.danger

                Icon { anchors.centerIn: parent; name: Icons.close; size: Theme.px(18); color: Theme.inkOnAccent }
            }
        }
    }
}
