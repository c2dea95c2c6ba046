import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One of the equally wide buttons at the foot of a dialog.
ActionButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.minimumHeight: Theme.px(64)
}
