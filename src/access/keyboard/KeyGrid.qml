import QtQuick
import Ovra.Ui
import Ovra.Access

// The rows of a Keyboard, as large as fits, and the additional keys that a long press opens.
Item {
    id: area

    required property Keyboard grid
    // The contents of the keys that are switched on.
    property var checkedKeys: []

    readonly property int side: Math.min(width / Math.max(1, grid.widestRow), height / Math.max(1, grid.rows.length))
    property Item heldKey: null

    function closeAdditionalKeys() {
        heldKey = null
    }

    function press(content) {
        closeAdditionalKeys()
        grid.InvokeClick(content)
    }

    Column {
        anchors.centerIn: parent

        Repeater {
            model: area.grid.rows

            Row {
                id: row

                required property var modelData

                anchors.horizontalCenter: parent?.horizontalCenter

                Repeater {
                    model: row.modelData

                    KeyButton {
                        id: key

                        required property var modelData

                        // Qt 6.4's linter does not see this file's ids inside a component.
                        width: area.side * modelData.aspect // qmllint disable unqualified
                        height: area.side // qmllint disable unqualified
                        content: modelData.content
                        hasMore: modelData.additionalKeys.length > 0
                        checked: area.checkedKeys.includes(content) // qmllint disable unqualified
                        // A key held down types nothing, with more letters or without; only where there are more
                        // does a switch wait for the hold, so that it types a plain key the moment it goes down.
                        holdable: true
                        holdTime: 2
                        switchHolds: hasMore
                        onActivated: area.press(content) // qmllint disable unqualified
                        onLongPressed: area.heldKey = hasMore ? key : null // qmllint disable unqualified
                    }
                }
            }
        }
    }

    // They extend away from the nearer edge of the window.
    Row {
        readonly property point origin: area.heldKey?.mapToItem(area, 0, 0) ?? Qt.point(0, 0)
        readonly property bool toTheRight: origin.x + area.side / 2 < area.width / 2

        x: toTheRight ? origin.x + area.side : origin.x - width
        y: origin.y
        layoutDirection: toTheRight ? Qt.LeftToRight : Qt.RightToLeft

        Repeater {
            model: area.heldKey?.modelData.additionalKeys ?? []

            KeyButton {
                required property string modelData

                // Qt 6.4's linter does not see this file's ids inside a component.
                width: area.side // qmllint disable unqualified
                height: area.side // qmllint disable unqualified
                content: modelData
                checked: true
                onActivated: area.press(content) // qmllint disable unqualified
            }
        }
    }
}
