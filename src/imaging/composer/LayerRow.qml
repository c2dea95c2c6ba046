import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Imaging

// A layer's row: its picture, which chooses it, and the buttons that move it up or down and delete it.
RowLayout {
    id: row

    required property ImageLayerListElement element
    required property bool first
    required property bool last

    spacing: Theme.gapSmall

    Selectable {
        id: choose

        Layout.preferredWidth: Theme.target
        Layout.preferredHeight: Theme.target
        name: Texts.tr("Wybierz warstwę")

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius / 2
            color: choose.pressed ? Theme.accentSoftPressed : Theme.card
            border.color: row.element.layer.highlighted ? Theme.accent : Theme.line
            border.width: row.element.layer.highlighted ? Theme.borderStrong : Theme.border
        }
        ImageItem {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            image: row.element.layer.texture // qmllint disable type
        }
        onActivated: row.element.Choose()
    }
    ActionButton {
        icon: Icons.moveUp
        caption: Texts.tr("Warstwa wyżej")
        showCaption: false
        enabled: !row.first
        onActivated: row.element.UpAction()
    }
    ActionButton {
        icon: Icons.moveDown
        caption: Texts.tr("Warstwa niżej")
        showCaption: false
        enabled: !row.last
        onActivated: row.element.DownAction()
    }
    ActionButton {
        kind: ActionButton.Danger
        icon: Icons.remove
        caption: Texts.tr("Usuń warstwę")
        showCaption: false
        onActivated: row.element.Delete()
    }
}
