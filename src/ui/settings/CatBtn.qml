import QtQuick
import Ovra.Ui

// The tab of one category of settings.
Selectable {
    id: tab

    required property CatPanel category
    property bool checked: false
    readonly property var icons: ({ viewSettings: Icons.palette, voiceSettings: Icons.speak, control: Icons.tap, access: Icons.lock })
    readonly property int padding: Theme.portrait ? Theme.gapSmall : Theme.px(18)

    name: category.label
    visible: category.shown
    implicitHeight: Theme.px(Theme.portrait ? 96 : 72)
    Accessible.role: Accessible.PageTab
    Accessible.selected: checked

    Card {
        anchors.fill: parent
        color: tab.checked ? Theme.accent : tab.pressed ? Theme.accentSoftPressed : tab.hovered ? Theme.accentSoft : Theme.card
        border.width: tab.checked ? 0 : Theme.border
    }

    Icon {
        id: glyph

        x: Theme.portrait ? Math.round((tab.width - width) / 2) : tab.padding
        y: Theme.portrait ? Theme.px(14) : Math.round((tab.height - height) / 2)
        name: tab.icons[tab.category.category] ?? Icons.tune
        color: tab.checked ? Theme.inkOnAccent : Theme.accent
    }

    Label {
        x: Theme.portrait ? tab.padding : glyph.x + glyph.width + Theme.gap
        y: Theme.portrait ? glyph.y + glyph.height : 0
        width: tab.width - x - Theme.gapSmall
        height: tab.height - y - (Theme.portrait ? Theme.gapSmall : 0)
        text: tab.name
        color: tab.checked ? Theme.inkOnAccent : Theme.ink
        font.pixelSize: Theme.portrait ? Theme.textSmall : Theme.text
        font.bold: tab.checked && !Theme.portrait
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        horizontalAlignment: Theme.portrait ? Text.AlignHCenter : Text.AlignLeft
    }
}
