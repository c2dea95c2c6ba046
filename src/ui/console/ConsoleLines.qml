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
        Qt.callLater(list.follow)
    }

    Connections {
        target: root.model

        function onRowsInserted() { Qt.callLater(list.follow) }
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
        onHeightChanged: Qt.callLater(follow)
        onMovementStarted: root.following = false
        onMovementEnded: noteUserScroll()

        delegate: Selectable {
            id: row

            required property string line
            required property int type

            width: list.width
            height: label.height + Theme.gapSmall
            name: line
            scanOrder: 1
            onActivated: root.chosen(line)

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
