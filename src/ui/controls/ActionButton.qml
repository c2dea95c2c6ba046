import QtQuick
import Ovra.Ui

// A button with an icon and a caption. The caption is its name even when it is not shown.
Selectable {
    id: button

    enum Kind { Normal, Primary, Flat, Danger }

    property string icon
    property string caption
    property bool showCaption: true
    // The caption under the icon instead of beside it.
    property bool stacked: false
    property bool checked: false
    property color checkedColor: Theme.accent
    property int kind: ActionButton.Normal
    property int iconSize: Theme.icon
    property int captionSize: stacked ? Theme.textSmall : Theme.text

    readonly property bool filled: checked || kind === ActionButton.Primary
    readonly property color ink: filled ? (pressed ? Theme.inkOnAccent : Theme.inkOn(checkedColor))
                               : kind === ActionButton.Danger ? Theme.danger : Theme.accent
    readonly property bool captioned: showCaption && caption !== ""
    readonly property int padding: stacked ? Theme.gapSmall : Theme.px(16)
    readonly property int iconRoom: stacked || icon === "" ? 0 : iconSize + Theme.px(8)

    name: caption
    implicitWidth: Math.max(Theme.target, captioned ? Math.ceil(natural.advanceWidth) + 2 + iconRoom + 2 * padding : 0)
    implicitHeight: Math.max(Theme.target, (stacked ? iconSize : 0) + (captioned ? label.height : 0) + 2 * Theme.gapSmall)
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.checked: checked

    TextMetrics { id: natural; font: label.font; text: label.text }

    Card {
        anchors.fill: parent
        color: button.filled ? (button.pressed ? Theme.accentPressed : button.checkedColor)
             : button.pressed ? Theme.accentSoftPressed
             : button.hovered ? Theme.accentSoft
             : button.kind === ActionButton.Flat ? "transparent" : Theme.card
        border.width: button.filled || button.kind === ActionButton.Flat ? 0 : Theme.border
    }

    Icon {
        id: glyph

        x: Math.round((button.width - (button.captioned && !button.stacked ? button.iconRoom + label.width : width)) / 2)
        y: Math.round((button.height - height - (button.captioned && button.stacked ? label.height : 0)) / 2)
        width: size
        height: size
        name: button.icon
        size: button.iconSize
        color: button.ink
    }

    Label {
        id: label

        x: button.stacked ? Math.round((button.width - width) / 2) : glyph.x + button.iconRoom
        y: button.stacked ? glyph.y + glyph.height : Math.round((button.height - height) / 2)
        width: Math.max(0, Math.min(Math.ceil(natural.advanceWidth) + 2, button.width - button.iconRoom - 2 * button.padding))
        visible: button.captioned
        text: button.caption
        color: button.filled || button.kind === ActionButton.Danger ? button.ink : Theme.ink
        font.pixelSize: button.captionSize
        horizontalAlignment: button.stacked ? Text.AlignHCenter : Text.AlignLeft
    }
}
