import QtQuick
import Ovra.Ui

SettingRow {
    id: root

    required property DropdownSet row
    readonly property int mostButtons: 8
    readonly property bool listed: row.variantsNames.length > mostButtons
    readonly property int sampleRoom: row.hasSample ? sample.width + more.width + 2 * Theme.gapSmall : 0

    label: row.label
    control: Item {
        implicitWidth: (root.listed ? opener.implicitWidth : buttons.implicitWidth) + root.sampleRoom
        implicitHeight: root.listed ? opener.implicitHeight : buttons.implicitHeight

        VariantsSwitch_View {
            id: buttons

            width: parent.width - root.sampleRoom
            captions: root.listed ? [] : root.row.variantsNames
            currentValue: root.row.currentValue
            onChosen: index => root.row.OnValueChange(index)
        }

        ActionButton {
            id: opener

            width: parent.width - root.sampleRoom
            visible: root.listed
            icon: Icons.down
            caption: root.row.variantsNames[root.row.currentValue] ?? ""
            name: root.label + ": " + caption
            onActivated: root.row.OpenList()
        }

        ActionButton {
            id: sample

            anchors.right: more.left
            anchors.rightMargin: Theme.gapSmall
            visible: root.row.hasSample
            icon: Icons.speak
            name: Texts.tr("Posłuchaj głosu")
            onActivated: root.row.ReadSample()
        }

        // Further voices are installed in the system's own settings.
        ActionButton {
            id: more

            anchors.right: parent.right
            visible: root.row.hasSample
            icon: Icons.settings
            caption: Texts.tr("Więcej głosów")
            onActivated: root.row.FindMoreVoices()
        }
    }
}
