import QtQuick
import Ovra.Ui

// A choice as buttons, in as many even lines as its width asks for. The owner keeps `currentValue`.
Item {
    id: choice

    property var captions: []
    // What the buttons stand for; their indices unless given.
    property var values: captions.map((caption, index) => index)
    property var currentValue

    readonly property int count: captions.length
    readonly property int spacing: Theme.px(8)
    readonly property int buttonWidth: Math.max(Theme.px(120), widest.implicitWidth + Theme.px(36))
    readonly property int fitting: Math.max(1, Math.floor((width + spacing) / (buttonWidth + spacing)))
    readonly property int lines: Math.max(1, Math.ceil(count / fitting))
    readonly property int columns: Math.max(1, Math.ceil(count / lines))

    signal chosen(var value)

    implicitWidth: count * (buttonWidth + spacing) - spacing
    implicitHeight: grid.implicitHeight

    Label { id: widest; visible: false; text: choice.captions.join("\n"); wrapMode: Text.NoWrap }

    Flow {
        id: grid

        width: choice.width
        spacing: choice.spacing

        Repeater {
            model: choice.count

            ActionButton {
                required property int index
                // A shorter last line is filled as well.
                // Qt 6.4's linter does not see this file's ids inside a component.
                readonly property int inLine: Math.max(1, Math.min(choice.columns, choice.count - index + index % choice.columns)) // qmllint disable unqualified

                width: Math.floor((choice.width + choice.spacing) / inLine) - choice.spacing // qmllint disable unqualified
                caption: choice.captions[index] ?? "" // qmllint disable unqualified
                checked: choice.values[index] === choice.currentValue // qmllint disable unqualified
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                onActivated: if (!checked) choice.chosen(choice.values[index]) // qmllint disable unqualified
            }
        }
    }
}
