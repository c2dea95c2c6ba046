import QtQuick
import Ovra.Ui

SettingRow {
    id: root

    required property InputFieldSet row

    label: row.label
    hint: row.password && row.shownText === "" ? Texts.tr("Bez hasła blokada się nie włączy.") : ""
    control: ActionButton {
        icon: Icons.edit
        caption: root.row.shownText || root.row.placeholder
        name: root.row.password ? root.row.placeholder : root.label + ": " + caption
        onActivated: root.row.Edit()
    }
}
