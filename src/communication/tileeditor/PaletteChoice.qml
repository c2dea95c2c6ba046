import QtQuick
import Ovra.Ui

// A captioned choice of one colour of a palette.
Column {
    id: choice

    required property string caption
    required property var colors
    required property int current

    signal chosen(int id)

    spacing: Theme.gapSmall

    Label { text: choice.caption; color: Theme.inkSoft }

    Flow {
        width: choice.width
        spacing: Theme.gapSmall

        Repeater {
            model: choice.colors.length

            ColorSwatch {
                required property int index

                // Qt 6.4's linter does not see this file's ids inside a component.
                name: choice.caption + ": " + Texts.fill(Texts.tr("Kolor {0}"), [index + 1]) // qmllint disable unqualified
                color: choice.colors[index] // qmllint disable unqualified
                checked: index === choice.current // qmllint disable unqualified
                onActivated: choice.chosen(index) // qmllint disable unqualified
            }
        }
    }
}
