import QtQuick
import Ovra.Ui

// A choice as equally wide buttons, in as many even lines as its width asks for. The owner keeps `currentValue`.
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

    signal chosen(var value)

    implicitWidth: count * (buttonWidth + spacing) - spacing
    implicitHeight: grid.implicitHeight

    Label { id: widest; visible: false; text: choice.captions.join("\n"); wrapMode: Text.NoWrap }

    Grid {
        id: grid

        columns: Math.max(1, Math.ceil(choice.count / choice.lines))
        spacing: choice.spacing

        Repeater {
            model: choice.count

            ActionButton {
                required property int index

                width: Math.floor((choice.width + choice.spacing) / grid.columns) - choice.spacing
                caption: choice.captions[index] ?? ""
                checked: choice.values[index] === choice.currentValue
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                onActivated: if (!checked) choice.chosen(choice.values[index])
            }
        }
    }
}
