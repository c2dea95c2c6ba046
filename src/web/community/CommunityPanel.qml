import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The root of the community screen and of each of its panels: the screen's tabs, and below them what the panel puts
// into it. A panel lies over the screen and shows the same tabs, so that a switch reaches them on every panel.
ScreenPage {
    id: panel

    default property alias content: body.data
    readonly property int margin: Theme.compact ? Theme.gapSmall : Theme.gap

    ColumnLayout {
        anchors { fill: parent; margins: panel.margin }
        spacing: panel.margin

        CommunityTabs { Layout.fillWidth: true; Layout.fillHeight: false }

        Item {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
