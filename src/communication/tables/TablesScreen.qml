import QtQuick
import Ovra.Ui
import Ovra.Communication

// The table's name between its neighbours, its phrases, and in edit mode the tools below them.
ScreenPage {
    id: page

    required property View_Communicate view

    // What a saved picture of the table shows.
    readonly property alias pictureArea: content
    readonly property int margin: Theme.compact ? Theme.gapSmall : Theme.gap

    Item {
        id: content

        width: page.width
        height: tools.visible ? tools.y : page.height

        TableBar {
            id: bar

            // The help draws these two.
            objectName: "tableBar"

            x: page.margin
            y: page.margin
            width: page.width - 2 * page.margin
            // Full screen gives its room to the phrases.
            visible: !page.view.fullscreenMode
            view: page.view
        }

        SymbolGrid {
            objectName: "tablePhrases"
            x: page.margin / 2
            y: bar.visible ? bar.y + bar.height + x : x
            width: content.width - 2 * x
            height: content.height - y - x
            container: page.view.container
            emptyHint: page.view.inEditMode ? Texts.tr("Ta tablica jest pusta. Naciśnij „Dodaj”, aby wybrać symbole.")
                                            : Texts.tr("Ta tablica jest pusta. Włącz tryb edycji, aby dodać wyrażenia.")
        }
    }

    TableTools {
        id: tools

        x: page.margin
        y: page.height - height - page.margin
        width: bar.width
        visible: page.view.inEditMode
        editor: page.view.editor
    }

    DropPlace {
        anchors.fill: tools
        visible: tools.visible && page.view.dragging
        shiftID: 5
        icon: Icons.remove
        tint: Theme.danger
        ground: Theme.dangerSoft
        onDropped: page.view.DeleteDragged()
    }
}
