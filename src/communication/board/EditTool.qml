import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One button of an EditToolbar.
ActionButton {
    Layout.fillWidth: true
    Layout.fillHeight: true
    // Qt 6.4's linter takes the parent for a bare Item.
    Layout.minimumWidth: Math.min(Theme.target, parent.room / 8) // qmllint disable type
    Layout.maximumWidth: Math.max(implicitWidth, Theme.px(130))
    stacked: true
    showCaption: parent.captioned // qmllint disable type
}
