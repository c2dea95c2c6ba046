import QtQuick
import Ovra.Ui
import Ovra.Communication

// The sentence on top, the symbols in the middle, and one slim bar below.
ScreenPage {
    id: page

    required property View_Main view

    // What a saved picture of the board shows.
    readonly property alias pictureArea: content
    readonly property int margin: Theme.compact ? Theme.gapSmall : Theme.gap
    // A tap on the strips only adds to the sentence, so they stand aside while the sentence bar is hidden.
    readonly property bool showsStrips: view.cascade.opened && view.sentenceBarVisible

    Item {
        id: content

        width: page.width
        height: foot.y

        SentenceBar {
            id: sentence

            // The help draws these three.
            objectName: "sentenceBar"

            // Nothing is said in edit mode, and a small window needs the room for the symbols.
            readonly property bool wanted: page.view.sentenceBarVisible && !(page.view.inEditMode && Theme.compact)

            x: page.margin
            y: page.margin
            width: content.width - 2 * page.margin
            visible: wanted
        }

        Item {
            id: symbols

            objectName: "boardSymbols"

            x: page.margin / 2
            y: (sentence.wanted ? sentence.y + sentence.height : 0) + page.margin / 2
            width: content.width - 2 * x - (sideBook.active ? sideBook.width + x : 0)
            height: content.height - y - page.margin / 2

            SymbolGrid {
                anchors.fill: parent
                visible: !page.showsStrips
                container: page.view.container
                emptyHint: page.view.inEditMode ? Texts.tr("Ta książka jest pusta. Naciśnij „Dodaj”, aby wybrać symbole.")
                                                : Texts.tr("Ta książka jest pusta. Włącz tryb edycji, aby dodać symbole.")
            }

            Loader {
                anchors.fill: parent
                anchors.margins: page.margin / 2
                active: page.showsStrips
                // Qt 6.4's linter does not see this file's ids inside a component.
                sourceComponent: CategoryPanels { cascade: page.view.cascade } // qmllint disable unqualified
            }
        }

        // Made while it is shown, as most boards never show it.
        Loader {
            id: sideBook

            x: content.width - width - page.margin
            y: symbols.y + page.margin / 2
            width: Math.max(Theme.px(150), Math.round(content.width * 0.15))
            height: symbols.height - page.margin
            active: AdditionalContMW.shown
            sourceComponent: SideBook {}
        }
    }

    Item {
        id: foot

        objectName: "boardFoot"

        x: page.margin
        y: page.height - height - page.margin
        width: page.width - 2 * page.margin
        height: editBar.active ? editBar.implicitHeight : Theme.target

        BoardFoot { anchors.fill: parent; visible: !page.view.inEditMode; view: page.view }
        // Made for the edit mode only, which the board spends most of its days without.
        Loader {
            id: editBar

            anchors.fill: parent
            active: page.view.inEditMode
            // Qt 6.4's linter does not see this file's ids inside a component.
            sourceComponent: EditBar { view: page.view } // qmllint disable unqualified
        }
    }
}
