import QtQuick
import Ovra.Ui
import Ovra.Communication

// The symbols that have followed the last word before. They stand in two rows where that leaves them large enough.
Grid {
    id: strip

    // Pictures of the board leave the strip out by this name.
    objectName: "Suggestions"

    required property int room
    readonly property int side: Math.max(Theme.target, (room - spacing) / 2)

    topPadding: rows === 1 ? Math.round((room - side) / 2) : 0
    rows: room >= 2 * Theme.target + spacing ? 2 : 1
    flow: Grid.TopToBottom
    spacing: Theme.gapSmall

    Repeater {
        model: SuggestionsController.content

        ContainerElement {
            required property int modelData

            // Qt 6.4's linter does not see this file's ids inside a component.
            width: strip.side // qmllint disable unqualified
            height: strip.side // qmllint disable unqualified
            symbolId: modelData
            name: Texts.fill(Texts.tr("Podpowiedź: {0}"), [look.text])
            respectHierarchy: false
            textIsHidden: true
            onActivated: SuggestionsController.Choose(symbolId)
        }
    }
}
