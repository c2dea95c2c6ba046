import QtQuick
import Ovra.Ui

SettingRow {
    id: root

    required property DropdownSet row
    readonly property int mostButtons: 8
    readonly property bool listed: row.variantsNames.length > mostButtons

    label: row.label
    control: Item {
        implicitWidth: root.listed ? opener.implicitWidth : buttons.implicitWidth
        implicitHeight: root.listed ? opener.implicitHeight : buttons.implicitHeight

        VariantsSwitch_View {
            id: buttons

            width: parent.width
            captions: root.listed ? [] : root.row.variantsNames
            currentValue: root.row.currentValue
            onChosen: index => root.row.OnValueChange(index)
        }

        ActionButton {
            id: opener

            width: parent.width
            visible: root.listed
            icon: Icons.down
            caption: root.row.variantsNames[root.row.currentValue] ?? ""
            name: root.label + ": " + caption
            onActivated: root.row.OpenList()
        }
    }
}
