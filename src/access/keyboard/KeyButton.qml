import QtQuick
import Ovra.Ui

// One key. A control key shows an icon, and has a name that says what it does.
Selectable {
    id: key

    required property string content
    property bool hasMore: false
    property bool checked: false

    readonly property string icon: ({ "remove": Icons.backspace, "enter": Icons.accept, "shift": Icons.capitals, " ": Icons.space })[content] ?? ""
    readonly property bool filled: checked || content === "enter"
    readonly property color ink: filled ? Theme.inkOnAccent : Theme.ink

    name: content === "remove" ? Texts.tr("Usuń znak")
        : content === "enter" ? Texts.tr("Gotowe")
        : content === "shift" ? Texts.tr("Wielkie litery")
        : content === " " ? Texts.tr("Spacja")
        : content

    Card {
        anchors.fill: parent
        anchors.margins: Theme.px(3)
        color: key.filled ? (key.pressed ? Theme.accentPressed : Theme.accent)
             : key.pressed ? Theme.accentSoftPressed
             : key.hovered || key.content.length > 1 ? Theme.accentSoft : Theme.card

        Icon { anchors.centerIn: parent; name: key.icon; size: key.height * 0.42; color: key.ink }

        Label {
            anchors.fill: parent
            visible: key.icon === ""
            text: key.content
            color: key.ink
            font.pixelSize: Math.max(1, key.height * (key.content.length > 1 ? 0.26 : 0.46))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
        }

        Rectangle {
            anchors { top: parent.top; right: parent.right; margins: Theme.px(9) }
            width: Theme.px(7)
            height: width
            radius: width / 2
            color: Theme.accent
            visible: key.hasMore
        }
    }
}
