import QtQuick
import Ovra.Ui
import Ovra.Communication

// The sentence: its words as tiles, its text, and all that can be done with it.
Item {
    id: bar

    // Further buttons beside the sentence's text. Give them `kind: ActionButton.Flat`.
    property alias tools: extraTools.data

    readonly property int shiftID: 3
    readonly property bool big: SentenceController.bigReadButton
    // In a narrow window the words take the whole width, with the text and then every button below them.
    readonly property bool narrow: width < Theme.px(800)
    readonly property int padding: Theme.gapSmall
    readonly property int keyWidth: narrow ? Theme.px(84) : Theme.px(116)
    readonly property int lineHeight: narrow ? Theme.px(36) : Theme.target
    readonly property int footHeight: narrow ? Theme.target + padding : 0

    implicitHeight: Theme.px(Theme.compact ? 96 : 124) + lineHeight + footHeight + 2 * padding
    visible: SentenceController.shown

    ActionButton {
        id: read

        // The help draws it.
        objectName: "sentenceRead"
        x: bar.big ? 0 : bar.width - width
        y: bar.narrow && !bar.big ? bar.height - height : 0
        width: bar.big && !bar.narrow ? Theme.px(140) : bar.keyWidth
        height: bar.big ? card.height : bar.narrow ? Theme.target : Math.floor((bar.height - bar.padding) / 2)
        kind: ActionButton.Primary
        icon: SentenceController.speaking ? Icons.stop : Icons.speak
        iconSize: bar.big ? Theme.px(bar.narrow ? 48 : 64) : Theme.icon
        caption: SentenceController.speaking ? Texts.tr("Zatrzymaj") : Texts.tr("Czytaj")
        showCaption: bar.big || !bar.narrow
        stacked: true
        // Straight after the symbols, whatever the sentence holds.
        scanOrder: SelectableItem.ScanAction
        onActivated: SentenceController.Read()
    }

    Card {
        id: card

        x: bar.big ? read.width + bar.padding : 0
        width: bar.width - x - (bar.narrow ? 0 : bar.keyWidth + bar.padding)
        height: bar.height - bar.footHeight

        SentenceStrip {
            id: strip

            x: bar.padding
            y: bar.padding
            width: card.width - 2 * bar.padding
            height: card.height - bar.lineHeight - 2 * bar.padding
            shiftID: bar.shiftID
        }

        Label {
            x: Theme.gap
            y: card.height - height - bar.padding / 2
            width: card.width - x - (bar.narrow ? x : toolRow.width + 2 * bar.padding)
            height: bar.lineHeight
            text: SentenceController.currentSentence
            font.pixelSize: Theme.textTitle
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textSmall
            wrapMode: Text.NoWrap
            elide: Text.ElideLeft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }

    SentenceDeleteButton {
        id: erase

        objectName: "sentenceErase"
        x: bar.width - width - (bar.narrow && !bar.big ? width + bar.padding : 0)
        y: bar.height - height
        width: bar.keyWidth
        height: bar.narrow ? Theme.target : bar.big ? bar.height : read.height
        iconSize: bar.big && !bar.narrow ? Theme.px(44) : Theme.icon
        showCaption: !bar.narrow && (bar.big || !Theme.compact)
    }

    DropPlace {
        anchors.fill: erase
        visible: strip.dragging
        shiftID: bar.shiftID
        icon: Icons.remove
        tint: Theme.danger
        ground: Theme.dangerSoft
        onDropped: place => SentenceController.Remove(place)
    }

    SentenceTools {
        id: toolRow

        x: bar.narrow ? 0 : card.x + card.width - width - bar.padding
        y: bar.height - height - (bar.narrow ? 0 : bar.padding / 2)

        Row { id: extraTools }
    }
}
