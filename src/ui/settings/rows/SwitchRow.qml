import QtQuick
import Ovra.Ui

// The whole row is the target. The knob carries a sign, so that colour is not the only cue.
Selectable {
    id: root

    required property SwitchSet row

    name: row.label
    implicitHeight: Math.max(Theme.target, title.implicitHeight) + 2 * Theme.gap
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: row.on
    onActivated: row.OnClick()

    Card {
        anchors.fill: parent
        color: root.pressed ? Theme.accentSoftPressed : root.hovered ? Theme.accentSoft : Theme.card
    }

    Label {
        id: title

        anchors { left: parent.left; right: track.left; leftMargin: Theme.px(20); rightMargin: Theme.gap }
        height: parent.height
        text: root.name
    }

    Rectangle {
        id: track

        anchors { right: parent.right; rightMargin: Theme.px(16); verticalCenter: parent.verticalCenter }
        width: Theme.px(80)
        height: Theme.px(44)
        radius: height / 2
        color: root.row.on ? Theme.accent : Theme.sunken
        border.color: root.row.on ? Theme.accent : Theme.outline
        border.width: Theme.border

        Rectangle {
            x: root.row.on ? track.width - width - y : y
            y: Theme.px(5)
            width: track.height - 2 * y
            height: width
            radius: width / 2
            color: root.row.on ? Theme.card : Theme.outline

            Behavior on x { NumberAnimation { duration: Theme.quickMotion } }

            Icon {
                anchors.centerIn: parent
                name: root.row.on ? Icons.accept : Icons.close
                size: Theme.px(22)
                color: root.row.on ? Theme.accent : Theme.card
            }
        }
    }
}
