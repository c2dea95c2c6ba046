import QtQuick
import Ovra.Ui

// The chosen entries as they are drawn into a picture.
Row {
    id: strip

    required property var entries

    Repeater {
        model: strip.entries.length

        SymbolTile {
            required property int index

            width: 150
            height: 150
            // Qt 6.4's linter does not see this file's ids inside a component.
            entry: strip.entries[index] // qmllint disable unqualified
            textIsHidden: true
        }
    }
}
