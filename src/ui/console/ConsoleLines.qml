import QtQuick
import Ovra.Ui

// The log. A view at the bottom follows new lines; one that was scrolled back stays where it is.
Card {
    id: root

    property alias model: list.model
    property bool following: true

    signal chosen(string line)

    function showOldest() {
        following = false
        list.positionViewAtBeginning()
    }

    function showNewest() {
        following = true
        // Qt 6.4's linter takes Qt.callLater for a property.
        Qt.callLater(list.follow) // qmllint disable type
    }

    Connections {
        target: root.model

        // Qt 6.4's linter takes Qt.callLater for a property.
        function onRowsInserted() { Qt.callLater(list.follow) } // qmllint disable type
        function onModelReset() { root.following = true }
    }

    ListView {
        id: list

        function follow() {
            if (root.following)
                positionViewAtEnd()
        }

        function noteUserScroll() {
            root.following = contentY + height >= originY + contentHeight - Theme.gap
        }

        anchors { fill: parent; margins: Theme.gapSmall; rightMargin: buttons.width + 2 * Theme.gapSmall }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Qt 6.4's linter takes Qt.callLater for a property.
        onHeightChanged: Qt.callLater(follow) // qmllint disable type
        onMovementStarted: root.following = false
        onMovementEnded: noteUserScroll()

        delegate: Selectable {
            id: row

            required property string line
            required property int type

            // Qt 6.4's linter does not see this file's ids inside a component.
            width: list.width // qmllint disable unqualified
            height: label.height + Theme.gapSmall
            name: line
            scanOrder: 1
            onActivated: root.chosen(line) // qmllint disable unqualified

            Rectangle { anchors.fill: parent; visible: row.pressed || row.hovered; color: Theme.accentSoft }
            Label {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                leftPadding: Theme.gapSmall
                text: row.line
                color: [Theme.ink, Theme.warning, Theme.danger, Theme.danger][row.type]
                font.pixelSize: Theme.textSmall
            }
        }
    }

    ScrollButtons {
        id: buttons

        anchors { top: list.top; bottom: list.bottom; left: list.right; leftMargin: Theme.gapSmall }
        view: list
        onPaged: list.noteUserScroll()
    }
}
