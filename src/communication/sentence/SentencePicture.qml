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

            width: picture.side
            height: picture.side
            imageSize: picture.side
            respectHierarchy: false
        }
    }
}
