import QtQuick
import Ovra.Ui

// One of today's tasks: its name, how it stands in time when it is planned, and its steps to tick off.
Card {
    id: row

    required property var task
    readonly property int side: Theme.px(132)
    readonly property color statusColor: task.statusKind === "done" ? Theme.success
                                       : task.statusKind === "overdue" ? Theme.danger
                                       : task.statusKind === "waiting" ? Theme.outline
                                       : task.statusKind === "running" ? Theme.accent : Theme.line

    signal stepTapped(int step)

    implicitHeight: header.height + Theme.gapSmall + steps.implicitHeight + 2 * Theme.gap
    opacity: task.timed && task.done ? 0.5 : 1

    // Placed by hand rather than by layouts, which cost more than the rest of a row to make, and a full day opens
    // with several rows on show.
    Item {
        id: header

        x: Theme.gap
        y: Theme.gap
        width: row.width - 2 * Theme.gap
        height: Math.max(name.implicitHeight, row.task.timed ? timing.height : 0)

        Label {
            id: name

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (row.task.timed ? timing.width + Theme.gap : 0)
            text: row.task.name
            font.pixelSize: Theme.textLarge
            font.bold: true
        }

        Item {
            id: timing

            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: row.task.timed
            width: Theme.px(190)
            height: status.implicitHeight + bar.height + Theme.gapSmall

            Label {
                id: status

                width: parent.width
                text: row.task.status ?? ""
                color: row.task.statusKind === "overdue" ? Theme.danger : Theme.ink
                font.bold: row.task.statusKind === "overdue" || row.task.statusKind === "running"
                horizontalAlignment: Text.AlignRight
            }
            Rectangle {
                id: bar

                anchors { bottom: parent.bottom; right: parent.right }
                width: parent.width
                height: Theme.px(10)
                radius: height / 2
                color: Theme.sunken

                Rectangle {
                    anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
                    width: parent.width * (row.task.statusKind === "running" ? row.task.remaining : 1)
                    radius: parent.radius
                    color: row.statusColor
                }
            }
        }
    }

    Flow {
        id: steps

        x: Theme.gap
        y: header.y + header.height + Theme.gapSmall
        width: header.width
        spacing: Theme.gapSmall

        Repeater {
            model: row.task.steps

            SymbolTile {
                required property var modelData
                required property int index

                // Qt 6.4's linter does not see this file's ids inside a component.
                width: row.side // qmllint disable unqualified
                height: row.side // qmllint disable unqualified
                imageSize: row.side // qmllint disable unqualified
                respectHierarchy: false
                symbolId: modelData.symbolId
                opacity: modelData.done ? 0.5 : 1
                Accessible.checkable: true
                Accessible.checked: modelData.done
                onActivated: row.stepTapped(index) // qmllint disable unqualified

                // The tick is made only on the steps that are done.
                Loader {
                    anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
                    active: parent.modelData.done

                    sourceComponent: Rectangle {
                        width: Theme.px(34)
                        height: width
                        radius: width / 2
                        color: Theme.success

                        Icon { anchors.centerIn: parent; name: Icons.accept; size: Theme.px(24); color: Theme.inkOnAccent }
                    }
                }
            }
        }
    }
}
