import QtQuick
import Ovra.Ui
import Ovra.Web

// How often each symbol was chosen, as one text that scrolls.
ScreenPage {
    id: page

    required property View_Statistics view

    Card {
        anchors { fill: parent; margins: Theme.compact ? Theme.gap : Theme.gapLarge }

        ScrollArea {
            anchors { fill: parent; margins: Theme.gapLarge }

            Label {
                width: parent?.width ?? 0
                text: page.view.mainText
                // Built from the app's own texts, with the symbols' names escaped.
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }
        }
    }
}
