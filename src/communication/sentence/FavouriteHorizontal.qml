import QtQuick
import Ovra.Ui

// A favourite sentence in the list: its pictures and its words. Pressing the row reads it.
Item {
    id: row

    required property var symbols
    required property string text

    Icon { id: speaker; anchors.verticalCenter: parent.verticalCenter; name: Icons.speak; color: Theme.accent }

    Row {
        id: pictures

        // A long sentence shrinks, so that nobody has to swipe to see its end.
        readonly property int side: Math.min(row.height - (words.beside ? 0 : words.height),
                                             (row.width - x) * (words.beside ? 0.6 : 1) / Math.max(1, row.symbols.length) - spacing)

        x: speaker.width + Theme.gap
        y: words.beside ? Math.round((row.height - height) / 2) : 0
        spacing: Theme.gapSmall

        Repeater {
            model: row.symbols

            SymbolImage {
                required property int modelData

                // Qt 6.4's linter does not see this file's ids inside a component.
                width: pictures.side // qmllint disable unqualified
                height: pictures.side // qmllint disable unqualified
                symbolId: modelData
            }
        }
    }

    Label {
        id: words

        readonly property bool beside: row.width > Theme.px(420)

        x: beside ? pictures.x + pictures.width + Theme.gap : pictures.x
        anchors.bottom: parent.bottom
        width: row.width - x
        height: beside ? row.height : Theme.px(26)
        text: row.text
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textSmall
        elide: Text.ElideRight
    }
}
