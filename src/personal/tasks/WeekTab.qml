import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// A column for each day from Sunday, with the templates planned on it by their start. A week of many templates is a
// list of blocks of lines across the days, of which only those on show exist. Standing upright, the days come one
// under another.
Item {
    id: week

    required property ScheduleManager tab
    readonly property var columns: tab.columns
    // The days share the room beside the scroll buttons, so that the last one is not under them. The room is kept
    // whether the buttons are on show or not: a week that found it needed them would lay out all its lines again.
    readonly property int pitch: Math.floor((width - blocks.buttonsRoom + Theme.gapSmall) / 7)

    Row {
        id: titles

        visible: !Theme.portrait
        spacing: Theme.gapSmall

        Repeater {
            model: week.columns

            Card {
                required property var modelData

                // Qt 6.4's linter does not see this file's ids inside a component.
                width: week.pitch - Theme.gapSmall // qmllint disable unqualified
                height: week.height // qmllint disable unqualified
                color: modelData.today ? Theme.accentSoft : Theme.card
                border.color: modelData.today ? Theme.accent : Theme.line

                Label {
                    id: title

                    x: Theme.gapSmall
                    width: parent.width - 2 * x
                    height: Theme.target
                    text: Texts.tr(parent.modelData.name)
                    font.bold: true
                    font.pixelSize: Theme.textSmall
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.px(11)
                    horizontalAlignment: Text.AlignHCenter
                }
                Rectangle { anchors.top: title.bottom; x: Theme.gapSmall; width: title.width; height: Theme.border; color: Theme.line }
            }
        }
    }

    LazyList {
        id: blocks

        visible: !Theme.portrait
        y: Theme.target + Theme.gapSmall
        width: parent.width
        height: parent.height - y - Theme.gapSmall
        model: Theme.portrait ? [] : week.tab.blocks

        // One plain text a day, each of several entries, with what they share set once: there are many of them.
        delegate: Row {
            id: block

            required property var modelData
            // Qt 6.4's linter does not see this file's ids inside a component.
            readonly property int cell: week.pitch - Theme.gapSmall // qmllint disable unqualified

            spacing: Theme.gapSmall

            WeekCell { width: block.cell; text: block.modelData[0] }
            WeekCell { width: block.cell; text: block.modelData[1] }
            WeekCell { width: block.cell; text: block.modelData[2] }
            WeekCell { width: block.cell; text: block.modelData[3] }
            WeekCell { width: block.cell; text: block.modelData[4] }
            WeekCell { width: block.cell; text: block.modelData[5] }
            WeekCell { width: block.cell; text: block.modelData[6] }
        }
    }

    LazyList {
        anchors.fill: parent
        visible: Theme.portrait
        spacing: Theme.gapSmall
        model: Theme.portrait ? week.columns : []

        delegate: Card {
            id: daily

            required property var modelData

            width: ListView.view.width
            implicitHeight: day.implicitHeight + 2 * Theme.gapSmall
            color: daily.modelData.today ? Theme.accentSoft : Theme.card
            border.color: daily.modelData.today ? Theme.accent : Theme.line

            Column {
                id: day

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }

                Label {
                    width: parent.width
                    text: Texts.tr(daily.modelData.name)
                    font.bold: true
                }
                Label {
                    width: parent.width
                    visible: text !== ""
                    text: daily.modelData.entries.join("\n")
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }
}
