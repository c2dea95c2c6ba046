import QtQuick
import QtQuick.Layouts
import Ovra.Ui

Selectable {
    id: row

    required property MenuAction modelData

    name: Texts.tr(modelData.caption)
    visible: modelData.visible
    enabled: modelData.enabled
    guarded: modelData.guarded
    height: Math.max(Theme.target, label.implicitHeight + 2 * Theme.gapSmall)
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.checked: modelData.checked

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.pressed ? Theme.accentSoftPressed : row.hovered || row.modelData.checked ? Theme.accentSoft : Theme.ground
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.px(16)

        Icon { name: Icons[row.modelData.icon] }
        Label { id: label; Layout.fillWidth: true; text: row.name }
        Icon { visible: row.modelData.checked; name: Icons.accept }
    }
}
