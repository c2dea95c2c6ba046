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
            entry: strip.entries[index]
            textIsHidden: true
        }
    }
}
