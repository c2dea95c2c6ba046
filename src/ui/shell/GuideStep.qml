import QtQuick
import Ovra.Ui

Card {
    id: step

    required property int index
    required property var modelData
    readonly property var words: ({
        person: { icon: Icons.face, color: Theme.people },
        verb: { icon: Icons.eat, color: Theme.verbs },
        noun: { icon: Icons.cake, color: Theme.nouns }
    })
    readonly property int cell: Math.min(Theme.px(88), (width - 2 * Theme.gap) / 3.9)

    radius: Theme.radiusLarge
    Accessible.role: Accessible.StaticText
    Accessible.name: modelData.text
    Accessible.ignored: !visible

    Label {
        x: Theme.px(20)
        y: Theme.gap
        text: step.index + 1
        color: Theme.accent
        font.pixelSize: Theme.textTitle
        font.bold: true
    }

    Card {
        anchors.fill: picture
        anchors.margins: -step.cell / 7
        visible: step.modelData.inBar ?? false
        color: Theme.sunken
    }

    Row {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: step.height * 0.42 - height / 2
        spacing: step.cell / 7

        Repeater {
            model: step.modelData.picture

            Card {
                id: tile

                required property int index
                required property string modelData
                // Qt 6.4's linter does not see this file's ids inside a component.
                readonly property var word: step.words[modelData] // qmllint disable unqualified
                readonly property bool tapped: index === step.modelData.tapped // qmllint disable unqualified
                readonly property bool button: tapped && !word && modelData !== "folder"

                width: step.cell // qmllint disable unqualified
                height: width
                color: button ? Theme.accent : Theme.card
                border.color: word?.color ?? Theme.outline
                border.width: word ? Theme.px(4) : button || modelData === "right" ? 0 : Theme.border

                Icon {
                    anchors.centerIn: parent
                    name: tile.word?.icon ?? Icons[tile.modelData]
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    size: step.cell * 0.6 // qmllint disable unqualified
                    color: tile.button ? Theme.inkOnAccent : Theme.ink
                }
                Icon {
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    x: step.cell * 0.3 // qmllint disable unqualified
                    y: step.cell * 0.78 // qmllint disable unqualified
                    visible: tile.tapped
                    name: Icons.tap
                    size: step.cell * 0.65 // qmllint disable unqualified
                    color: Theme.warning
                    style: Text.Outline
                    styleColor: Theme.card
                }
            }
        }
    }

    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: step.height * 0.26
        text: step.modelData.text
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignHCenter
    }
}
