import QtQuick
import Ovra.Ui

// A battery that fills by bars, over its charge in figures.
Column {
    id: root

    required property BatteryManager battery
    readonly property color ink: battery.low ? Theme.danger : Theme.inkSoft

    width: Theme.target
    visible: battery.present
    Accessible.role: Accessible.Indicator
    Accessible.name: Texts.tr("Bateria") + " " + battery.text
    Accessible.ignored: !visible

    Rectangle {
        id: body

        readonly property int inset: 2 * border.width

        x: Math.round((root.width - width - pole.width) / 2)
        width: Theme.px(34)
        height: Theme.px(19)
        radius: Theme.px(4)
        color: root.battery.low ? Theme.dangerSoft : "transparent"
        border.color: root.ink
        border.width: Theme.px(2)

        Rectangle {
            x: body.inset
            y: body.inset
            width: Math.round((body.width - 2 * body.inset) * root.battery.bars / root.battery.fullBars)
            height: body.height - 2 * body.inset
            color: root.ink
        }
        Rectangle {
            id: pole

            anchors { left: body.right; verticalCenter: body.verticalCenter }
            width: Theme.px(3)
            height: Theme.px(7)
            color: root.ink
        }
    }

    Label {
        width: root.width
        text: root.battery.text
        color: root.ink
        font.pixelSize: Theme.textSmall
        font.bold: root.battery.low
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
