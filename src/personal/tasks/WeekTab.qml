import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// A column for each day from Sunday, with the templates planned on it by their start. Standing upright, the days
// come one under another.
ScrollArea {
    id: week

    required property ScheduleManager tab

    GridLayout {
        width: parent?.width ?? 0
        columns: Theme.portrait ? 1 : 7
        rowSpacing: Theme.gapSmall
        columnSpacing: Theme.gapSmall

        Repeater {
            model: week.tab.columns

            Card {
                id: column

                required property var modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                Layout.minimumHeight: Theme.portrait ? 0 : Theme.px(300)
                implicitHeight: day.implicitHeight + 2 * Theme.gapSmall
                color: column.modelData.today ? Theme.accentSoft : Theme.card
                border.color: column.modelData.today ? Theme.accent : Theme.line

                Column {
                    id: day

                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
                    spacing: Theme.gapSmall

                    Label {
                        width: parent.width
                        text: Texts.tr(column.modelData.name)
                        font.bold: true
                        font.pixelSize: Theme.textSmall
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.px(11)
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Rectangle { width: parent.width; height: Theme.border; color: Theme.line }
                    Repeater {
                        model: column.modelData.entries

                        Label {
                            required property string modelData

                            width: parent?.width ?? 0
                            text: modelData
                            font.pixelSize: Theme.textSmall
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
