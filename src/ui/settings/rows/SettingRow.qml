import QtQuick
import Ovra.Ui

// A card with a setting's label and its control: side by side when both fit, otherwise one above the other.
Card {
    id: card

    property alias label: title.text
    // A line of advice under the label.
    property alias hint: advice.text
    required property Item control

    readonly property int sideMargin: Theme.px(20)
    readonly property int room: width - sideMargin - Theme.gap
    readonly property int controlWidth: Math.max(control.implicitWidth, Math.round(room * 0.55))
    readonly property bool beside: controlWidth + Theme.gap + Math.min(natural.advanceWidth, Theme.px(240)) <= room

    implicitHeight: 2 * Theme.gap + (beside ? Math.max(texts.height, slot.height) : texts.height + Theme.gap + slot.height)

    TextMetrics { id: natural; font: title.font; text: title.text }

    Column {
        id: texts

        x: card.sideMargin
        y: card.beside ? Math.round((card.height - height) / 2) : Theme.gap
        width: card.room - (card.beside ? card.controlWidth + Theme.gap : 0)

        Label { id: title; width: parent.width }
        Label { id: advice; width: parent.width; visible: text !== ""; color: Theme.warning; font.pixelSize: Theme.textSmall }
    }

    Item {
        id: slot

        x: card.width - Theme.gap - width
        y: card.beside ? Math.round((card.height - height) / 2) : card.height - Theme.gap - height
        width: card.beside ? card.controlWidth : card.width - 2 * Theme.gap
        height: card.control.implicitHeight
        children: [card.control]
    }

    Binding { target: card.control; property: "width"; value: slot.width }
}
