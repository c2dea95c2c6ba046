import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One button of an EditToolbar.
ActionButton {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumWidth: Math.min(Theme.target, parent.room / 8)
    Layout.maximumWidth: Math.max(implicitWidth, Theme.px(130))
    stacked: true
    showCaption: parent.captioned
}
