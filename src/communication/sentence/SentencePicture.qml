import QtQuick
import Ovra.Ui
import Ovra.Communication

// The sentence's words without suggestions or buttons, as they are shared and saved.
Row {
    id: picture

    readonly property int side: 300

    padding: side / 20
    spacing: padding

    Repeater {
        model: SentenceController.words

        SymbolTile {
            required entry

            // Qt 6.4's linter does not see this file's ids inside a component.
            width: picture.side // qmllint disable unqualified
            height: picture.side // qmllint disable unqualified
            imageSize: picture.side // qmllint disable unqualified
            respectHierarchy: false
        }
    }
}
