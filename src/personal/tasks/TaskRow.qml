import QtQuick
import QtQuick.Layouts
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

    implicitHeight: content.implicitHeight + 2 * Theme.gap
    opacity: task.timed && task.done ? 0.5 : 1

    ColumnLayout {
        id: content

        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                text: row.task.name
                font.pixelSize: Theme.textLarge
                font.bold: true
            }

            Item {
                visible: row.task.timed
                Layout.preferredWidth: Theme.px(190)
                Layout.preferredHeight: status.implicitHeight + bar.height + Theme.gapSmall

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
            Layout.fillWidth: true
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

                    Rectangle {
                        visible: parent.modelData.done
                        anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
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
